#include "platform/widgets/controls/scroll_axis.h"

#include <algorithm>
#include <cmath>

inline namespace Platform {
namespace {

constexpr float Friction = 2.4F;    // per second
constexpr float SpringRate = 16;    // per second
constexpr float RestingSpeed = 8;   // points a second
constexpr float RestingGap = 0.2F;  // points
constexpr float Stretchiness = 0.55F;

/// How far a pull beyond an end moves the content: never as far as `limit`.
float Stretch(float pull, float limit) {
    return pull * Stretchiness * limit / (limit + std::abs(pull) * Stretchiness);
}

float PullBehind(float stretch, float limit) {
    return stretch * limit / (Stretchiness * std::max(1.0F, limit - std::abs(stretch)));
}

}  // namespace

float ScrollAxis::Overshoot() const {
    return offset - std::clamp(offset, 0.0F, range);
}

void ScrollAxis::Pull(float distance) {
    const float limit = std::max(1.0F, viewLength);
    offset += PullBehind(Overshoot(), limit) - Overshoot() + distance;
    offset += Stretch(Overshoot(), limit) - Overshoot();
}

void ScrollAxis::JumpTo(float target) {
    offset = std::clamp(target, 0.0F, range);
    velocity = 0;
}

void ScrollAxis::Glide(float seconds) {
    const float overshoot = Overshoot();
    if (overshoot == 0) {
        const float kept = std::exp(-Friction * seconds);
        offset += velocity * (1 - kept) / Friction;
        velocity = std::abs(velocity * kept) < RestingSpeed ? 0 : velocity * kept;
        // However long the frame was, the spring takes over close to the end.
        offset = std::clamp(offset, -1.0F, range + 1);
        return;
    }

    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float end = std::clamp(offset, 0.0F, range);
    const float kept = std::exp(-SpringRate * seconds);
    const float drive = (velocity + SpringRate * overshoot) * seconds;
    offset = end + (overshoot + drive) * kept;
    velocity = (velocity - SpringRate * drive) * kept;
    if (std::abs(offset - end) < RestingGap && std::abs(velocity) < RestingSpeed) JumpTo(end);
}

}  // namespace Platform
