#pragma once

#include <optional>

inline namespace Platform {

/// A moment at which the app must take a frame though no task, tween or input asks for one: for work that runs on the
/// clock in frame or fixed-step hooks, such as a timer counted in fixed steps. A host that sleeps while nothing is
/// due wakes for the earliest alarm that is set. An alarm counts until a frame has come at or after its moment; its
/// owner sets it anew when it wants another. Main thread only.
class Alarm {
public:
    Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm();

    /// At that moment of `Time::Real`.
    void SetRealTime(double time) { moment = time; }
    /// When game time comes to that moment at its present pace; never while it stands still.
    void SetGameTime(double time);
    void Clear() { moment.reset(); }

    /// The earliest moment of `Time::Real` that an alarm waits for, if any.
    static std::optional<double> Earliest();

private:
    std::optional<double> moment;
};

}  // namespace Platform
