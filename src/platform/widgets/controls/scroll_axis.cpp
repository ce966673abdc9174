#include "platform/widgets/controls/scroll_axis.h"

#include <algorithm>
#include <cmath>

inline namespace Platform {
namespace {

constexpr float friction = 2.4f;    // per second
constexpr float springRate = 16;    // per second
constexpr float restingSpeed = 8;   // points a second
constexpr float restingGap = 0.2f;  // points
constexpr float stretchiness = 0.55f;

/// How far a pull beyond an end moves the content: never as far as `limit`.
float Stretch(float pull, float limit) {
    return pull * stretchiness * limit / (limit + std::abs(pull) * stretchiness);
}

float PullBehind(float stretch, float limit) {
    return stretch * limit / (stretchiness * std::max(1.f, limit - std::abs(stretch)));
}

}  // namespace

float ScrollAxis::Overshoot() const {
    return offset - std::clamp(offset, 0.f, range);
}

void ScrollAxis::Pull(float distance) {
    const float limit = std::max(1.f, viewLength);
    offset += PullBehind(Overshoot(), limit) - Overshoot() + distance;
    offset += Stretch(Overshoot(), limit) - Overshoot();
}

void ScrollAxis::JumpTo(float target) {
    offset = std::clamp(target, 0.f, range);
    velocity = 0;
}

void ScrollAxis::Glide(float seconds) {
    const float overshoot = Overshoot();
    if (overshoot == 0) {
        const float kept = std::exp(-friction * seconds);
        offset += velocity * (1 - kept) / friction;
        velocity = std::abs(velocity * kept) < restingSpeed ? 0 : velocity * kept;
        // However long the frame was, the spring takes over close to the end.
        offset = std::clamp(offset, -1.f, range + 1);
        return;
    }

    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float end = std::clamp(offset, 0.f, range);
    const float kept = std::exp(-springRate * seconds);
    const float drive = (velocity + springRate * overshoot) * seconds;
    offset = end + (overshoot + drive) * kept;
    velocity = (velocity - springRate * drive) * kept;
    if (std::abs(offset - end) < restingGap && std::abs(velocity) < restingSpeed) JumpTo(end);
}

}  // namespace Platform
