/*
 * Keeps keys sorted by time, no two at the same time, and evaluates the cubic between the two keys
 * around a given time. AddKey upholds that order, on which the binary searches and the divisions
 * by time differences rely.
 */
#include "platform/scene/curve.h"

#include <algorithm>

inline namespace Platform {

Curve::Curve(std::initializer_list<Keyframe> keyframes) {
    for (const Keyframe& key : keyframes) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys get the same slope at both ends, which makes the cubic a straight line.
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Smooth(std::initializer_list<Keyframe> keyframes) {
    Curve curve(keyframes);
    auto& keys = curve.keys;
    if (keys.size() < 2) return curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& before = keys[i == 0 ? 0 : i - 1];
        const Keyframe& after = keys[std::min(i + 1, keys.size() - 1)];
        // The slope between the neighbours: for (0, 0), (1, 3), (2, 2) the middle key gets (2 - 0)
        // / (2 - 0) = 1. An end key serves as its own missing neighbour, so the first gets 3.
        keys[i].inTangent = keys[i].outTangent = (after.value - before.value) / (after.time - before.time);
    }
    return curve;
}

void Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here, before the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    const auto from = std::prev(to);
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * from->outTangent - t * to->inTangent);
    return from->value + blend * (to->value - from->value) + bend * span;
}

}  // namespace Platform
