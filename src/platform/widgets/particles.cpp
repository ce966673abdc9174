/*
 * Turns elapsed time into particles, then moves, ages and draws them. Play and the passing frames
 * add to due, the number of particles owed, and OnFrame pays it off in whole ones through Emit
 * before it moves them all. Those that reach their lifetime are dropped in the same pass, so Paint
 * divides by no lifetime of zero.
 */
#include "platform/widgets/particles.h"

#include <limits>
#include <numbers>

inline namespace Platform {
namespace {

constexpr float Degree = std::numbers::pi_v<float> / 180;
constexpr float FadingShare = 0.3F;  // of the lifetime
constexpr Vec2 SlipShape{1, 0.6};

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void Particles::Play() {
    // A sequence of its own, so that the frame rate cannot change what the shared one deals next.
    random = RandomGenerator(Random::Next());
    emittingFor = options.duration.value_or(std::numeric_limits<float>::infinity());
    due += static_cast<float>(options.burst);
}

void Particles::OnEnabled() {
    if (options.playsWhenEnabled) Play();
}

void Particles::OnDisabled() {
    Stop();
    due = 0;
    particles.clear();
}

void Particles::OnFrame() {
    const float seconds = Time::Delta();
    // Only the time left to emit counts, so this comes before emittingFor is reduced. With a rate
    // of 10 and 0.05 s left, a frame of 0.1 s adds 0.5. Fractions carry over to later frames.
    due += options.rate * std::min(seconds, emittingFor);
    emittingFor = std::max(emittingFor - seconds, 0.0F);
    if (due >= 1) Layout::Update();  // in its first frame the rectangle is not laid out yet
    for (; due >= 1; --due) Emit();
    if (particles.empty()) return;

    // The shares kept in two short frames multiply to that of one long frame, so drag does not
    // depend on the frame rate.
    const float keptSpeed = std::exp(-options.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * keptSpeed + options.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    GetObject().InvalidatePicture();
}

void Particles::Emit() {
    const auto draw = [this](ParticleOptions::Between range) { return random.Range(range.least, range.most); };
    const Vec2 heading = Heading(draw(options.direction) * Degree);
    const float spin = draw(options.spin) * Degree;
    particles.push_back({
        .position = GetObject().LocalRect().PointAt({random.Value(), random.Value()}),
        .velocity = heading * draw(options.speed),
        .angle = spin != 0 ? draw({0, 360}) * Degree : 0,
        .spin = spin,
        .size = draw(options.size),
        .lifetime = draw(options.lifetime),
        .age = 0,
        .color = options.colors.empty() ? Color::White() : options.colors[random.Next() % options.colors.size()],
        .spriteChoice = random.Next(),
    });
}

void Particles::Paint(Painter& painter) {
    for (const Particle& particle : particles) {
        // The stored choice is reduced only here, so it stays a valid index when the sprites are
        // replaced while particles live.
        const Sprite* sprite = sprites.empty() ? nullptr : sprites[particle.spriteChoice % sprites.size()].get();
        const Vec2 shape = sprite ? sprite->Size() : SlipShape;
        // The longer side gets the particle's size: a slip of size 12 has halves of 6 and 3.6, so
        // it measures 12 by 7.2.
        const Vec2 half = shape * (particle.size / std::max(shape.x, shape.y) / 2);
        const Vec2 right = Heading(particle.angle);

        Surface surface = painter.GetSurface();
        surface.toWorld = surface.toWorld * Affine{right, {-right.y, right.x}, particle.position};
        // With a lifetime of 2 and an age of 1.7, a share of 0.15 is left, which gives half the
        // strength.
        surface.alpha *= std::min((1 - particle.age / particle.lifetime) / FadingShare, 1.0F);
        painter.On(surface).Fill({-half, half}, {},
                                 {.top = particle.color, .texture = sprite ? sprite->texture.get() : nullptr});
    }
}

}  // namespace Platform
