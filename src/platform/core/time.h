#pragma once

#include <cstdint>

inline namespace Platform {

/// The app's clocks, in seconds. Only the frame loop moves them, so they stand still within a frame, and a test
/// passes an hour in an instant.
class Time {
public:
    static constexpr double FixedStep = 0.02;
    /// Game time loses what a frame takes beyond this, so that a stall does not swallow an animation.
    static constexpr double LongestFrame = 0.25;

    /// Since the app started.
    static double Real();
    /// Since the app started, at the pace of `Scale`.
    static double Game();

    /// The game time that this frame covers.
    static float Delta();
    static float RealDelta();

    /// The number of this frame, from 1.
    static std::int64_t Frame();

    static double Scale();
    static void SetScale(double scale);

    /// For a host that sleeps while nothing is due: so much of the next frame's length is a rest that it planned, which
    /// game time passes in full, where a stall beyond `LongestFrame` is lost.
    static void PassRest(double seconds);

private:
    friend class Runtime;
    static void Advance(double seconds);
};

}  // namespace Platform
