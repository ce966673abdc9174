#pragma once

#include "app/app.h"
#include "platform/host/frame_loop.h"
#include "platform/host/window.h"

/// The game in a window of the desktop, with sound and in real time.
class DesktopApp {
public:
    /// Opens the window and starts the first scene. `prepare` may set up the platform's random numbers before anything
    /// has used them, as for a run that plays the same game every time.
    explicit DesktopApp(const AppOptions& options, const std::function<void()>& prepare = {});

    FrameLoop& Loop() { return loop; }

private:
    void ShowIcon();

    Window window;
    App app;
    FrameLoop loop{window};
};
