#pragma once

inline namespace Platform {

/// The motion of scrolled content along one axis: it follows a finger, glides on, and springs back from beyond its
/// ends. The offset is in points, from 0 at the content's start to `range` at its end.
struct ScrollAxis {
    float offset = 0;
    float velocity = 0;  ///< In points a second.
    float range = 0;
    float viewLength = 0;

    /// How far the offset is beyond an end; negative before the start.
    float Overshoot() const;

    /// Follows a finger, against growing resistance beyond the ends.
    void Pull(float distance);
    /// Goes straight to `target`, or to the end that is nearest to it, and stops.
    void JumpTo(float target);
    /// Lets time pass without a finger.
    void Glide(float seconds);
};

}  // namespace Platform
