#pragma once

#include <chrono>
#include <memory>
#include <optional>

inline namespace Platform {

class Window;

/// Steps the running stage in real time. A frame in which nothing changed is not drawn, a minimized window takes no
/// frames at all, and while nothing moves or is due the loop sleeps until input, a signal or a post comes, or a task or
/// alarm is due.
class FrameLoop {
public:
    using Steady = std::chrono::steady_clock;

    explicit FrameLoop(Window& window);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Handles the input, takes a frame if one is due or input has come, and waits until the next is due, input comes
    /// or `wakeBy`. False, with no frame taken, once the window is closed or the app has asked to quit.
    bool Step(std::optional<Steady::time_point> wakeBy = std::nullopt);
    /// The same, but takes a frame in any case and waits no longer than the frame rate: for input that comes from
    /// elsewhere than the window, such as a robot's finger.
    bool StepNow();

    int DrawnFrames() const { return drawnFrames; }
    int TakenFrames() const { return takenFrames; }
    /// Whether the loop sleeps until something is due, rather than taking frames at the frame rate.
    bool IsResting() const { return resting; }

private:
    bool Step(bool takeFrame, std::optional<Steady::time_point> wakeBy);
    void TakeFrame();
    /// When the next frame is due, or none if only input can bring one.
    std::optional<Steady::time_point> NextFrame();
    /// Until an event comes or that moment, if any.
    void Wait(std::optional<Steady::time_point> until);

    class SignalWatch;

    Window& window;
    std::unique_ptr<SignalWatch> signals;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point lastFrameEnd = lastFrame;
    Steady::time_point frameDue = lastFrame;
    std::optional<Steady::time_point> nextDue = lastFrame;
    Steady::time_point stillSince = lastFrame;
    bool resting = false;
    bool inputCame = false;
    bool drawnSinceRelease = true;
    int drawnFrames = 0;
    int takenFrames = 0;
};

}  // namespace Platform
