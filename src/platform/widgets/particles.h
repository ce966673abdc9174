#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/widgets/view.h"

inline namespace Platform {

/// Lengths are points, angles degrees anticlockwise from the right, and times seconds.
struct ParticleOptions {
    /// Each particle draws a value of its own from between the two.
    struct Between {
        float least = 0;
        float most = least;
    };

    int burst = 0;                  ///< How many start at once.
    float rate = 0;                 ///< How many follow each second.
    std::optional<float> duration;  ///< For how long they follow; until `Stop` if not set.
    bool playsWhenEnabled = true;

    Between lifetime{1};
    Between size{12};
    Between speed{100};
    Between direction{0, 360};
    Between spin;
    Vec2 gravity;
    float drag = 0;             ///< The rate at which they lose speed.
    std::vector<Color> colors;  ///< Each takes one of them; white if there are none.
};

/// Confetti, sparks and the like. They start anywhere in the object's rectangle, and fade at the end of their life.
class Particles final : public Widget {
public:
    explicit Particles(ParticleOptions options = {}) : options(std::move(options)) {}

    /// Each particle shows one of them; without any it is a slip of plain colour.
    const std::vector<SpritePtr>& Sprites() const { return sprites; }
    void SetSprites(std::vector<SpritePtr> value) { Repaint(sprites, std::move(value)); }

    void Play();
    /// Those under way live on.
    void Stop() { emittingFor = 0; }
    int Count() const { return static_cast<int>(particles.size()); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;  // these two in radians
        float spin;
        float size;
        float lifetime;
        float age;
        Color color;
        std::uint64_t spriteChoice;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Emit();

    ParticleOptions options;
    std::vector<SpritePtr> sprites;
    std::vector<Particle> particles;
    RandomGenerator random{0};
    float emittingFor = 0;
    float due = 0;
};

inline View ParticlesView(ParticleOptions options) {
    return View().Add<Particles>(std::move(options));
}

}  // namespace Platform
