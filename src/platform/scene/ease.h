#pragma once

inline namespace Platform {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Punch,  ///< Reaches the target at once, swings about the start and comes to rest there.
    Shake,  ///< Goes to the target, as far to the other side, and back to the start.
};
// clang-format on

/// How far a movement has come at time `t`, which is clamped to 0..1. Punch and Shake end at 0, all others at 1.
float Evaluate(Ease ease, float t);

constexpr bool ReturnsToStart(Ease ease) {
    return ease == Ease::Punch || ease == Ease::Shake;
}

}  // namespace Platform
