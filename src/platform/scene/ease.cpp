/*
 * Maps a time to the progress of a movement. Evaluate settles the ends and the special eases
 * first, then finds the family and the variant from the position in the enum. Only accelerating
 * forms are written out; the others mirror them, so the order of `Families` must match that of
 * `Ease`.
 */
#include "platform/scene/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/scene/curve.h"

inline namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return t * Quart(t);
}
float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
// Gives about 0.001 at t = 0 rather than 0; Evaluate answers the ends itself.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

template <int Permille>
float Back(float t) {
    // The result is negative until t = Pull / (Pull + 1), about 0.63 for 1000 permille, so the
    // movement first backs away.
    constexpr float Pull = Overshoot * Permille / 1000;
    return t * t * ((Pull + 1) * t - Pull);
}

template <int PeriodPermille>
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * Pi * 1000 / PeriodPermille);
}

float Bounce(float t) {
    // Measured back from the end, as this is the accelerating form: t = 0.5 gives a fall of 1.375,
    // hence 0.25 - 0.125 * 0.125, about 0.234.
    const float fall = (1 - t) * 2.75f;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return 0.25f - Quad(fall - 1.5f);
    if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
    return 0.015625f - Quad(fall - 2.625f);
}

/// The accelerating form of a family of eases, from which the other two follow by mirroring.
struct Family {
    float (*in)(float);
    float (*firstHalfOfInOut)(float) = in;
};

/// In the order of `Ease`.
constexpr std::array<Family, 10> Families{{{Quad},
                                           {Cubic},
                                           {Quart},
                                           {Quint},
                                           {Sine},
                                           {Expo},
                                           {Circ},
                                           {Back<1000>, Back<1525>},
                                           {Elastic<300>, Elastic<450>},
                                           {Bounce}}};

float Punch(float t) {
    static const Curve curve{{0, 0}, {0.11f, 1}, {0.31f, -0.2f}, {0.5f, 0.3f}, {0.68f, -0.06f}, {0.84f, 0.04f}, {1, 0}};
    return curve.Evaluate(t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return ReturnsToStart(ease) ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Punch) return Punch(t);
    if (ease == Ease::Shake) return std::sin(2 * Pi * t);

    // OutCubic is 4 places after InQuad: 4 / 3 picks the row of Cubic, and 4 % 3 = 1 the
    // decelerating form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto [in, half] = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Both halves meet at 0.5. For InOutQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        default: return t < 0.5f ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2;
    }
}

}  // namespace Platform
