#pragma once

inline namespace Platform {

class Window;

/// Steps the running stage in real time until the window is closed or the app asks to quit. A frame in which nothing
/// changed is not drawn, and a minimized window takes no frames at all.
void RunFrameLoop(Window& window);

}  // namespace Platform
