#pragma once

#include "app/app.h"
#include "platform/host/frame_loop.h"
#include "platform/host/window.h"

/// The game in a window of the desktop, with sound and in real time.
class DesktopApp {
public:
    /// Opens the window and starts the first scene.
    explicit DesktopApp(const AppOptions& options);

    FrameLoop& Loop() { return loop; }

private:
    void ShowIcon();

    Window window;
    App app;
    FrameLoop loop{window};
};
