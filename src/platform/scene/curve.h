#pragma once

#include <initializer_list>
#include <vector>

inline namespace Platform {

/// A point of a Curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A function of time through keyframes, cubic between two keys and constant beyond the ends.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keyframes);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Through the keys' points, with tangents chosen so that the curve has no corners.
    static Curve Smooth(std::initializer_list<Keyframe> keyframes);

    /// Replaces a key at the same time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Platform
