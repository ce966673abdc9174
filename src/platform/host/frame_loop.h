#pragma once

#include <chrono>

inline namespace Platform {

class Window;

/// Steps the running stage in real time. A frame in which nothing changed is not drawn, and a minimized window takes
/// no frames at all.
class FrameLoop {
public:
    explicit FrameLoop(Window& window);

    /// Handles the input, takes a frame and waits until the next is due. False, with no frame taken, once the window
    /// is closed or the app has asked to quit.
    bool Step();

    int DrawnFrames() const { return drawnFrames; }

private:
    using Steady = std::chrono::steady_clock;

    void TakeFrame();
    void WaitForNextFrame();

    Window& window;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = lastFrame;
    Steady::time_point stillSince = lastFrame;
    bool dozing = false;
    int drawnFrames = 0;
};

}  // namespace Platform
