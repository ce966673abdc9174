#pragma once

#include <chrono>
#include <string>

#include "platform/host/device.h"
#include "platform/host/display_wait.h"
#include "platform/host/renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

inline namespace Platform {

/// The desktop window that acts as the device: it shows the screen, and its mouse is the finger.
class Window {
public:
    /// Opens as large as fits the desktop. Throws when there is no display.
    Window(const std::string& title, const DeviceProfile& profile);

    /// The density of the device's screen, which a later resize does not change.
    int Dpi() const { return dpi; }
    void SetIcon(Bitmap icon);

    /// Hands the input that has come to the running stage, and answers whether any event came. It reads the display
    /// only if no wait has just done so.
    bool HandleEvents();
    /// Until an event comes or that long has passed, reading what the display sends; answers whether one came in time.
    bool WaitForEvent(std::chrono::milliseconds longest);
    /// Ends a wait at once, for an event that another thread has put in SDL's queue. Any thread may call it, at any
    /// time.
    static void Wake() { DisplayWait::Wake(); }

    /// By its close button, SIGINT or SIGTERM.
    bool IsClosed() const { return closed; }
    bool IsMinimized() const { return minimized; }
    /// Whether the desktop has lost the picture, or needs it in another size.
    bool NeedsRedraw() const { return needsRedraw; }

    void Show(const DrawList& list);
    void ReleaseUnseenTextures() { renderer.ReleaseUnseen(); }

    /// The desktop's clipboard and URL opener, usable while a window is open.
    static Device::Desktop Desktop();

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimized(bool value);
    Vec2 ToScreen(int x, int y) const;

    SdlSubsystem video;
    SdlPtr<SDL_Window> window;
    DisplayWait displayWait;
    Renderer renderer;
    int dpi = 0;
    Vec2 screenSize;
    bool closed = false;
    bool minimized = false;
    bool needsRedraw = true;
    /// Whether SDL's queue holds what the display has sent, as it does after a wait.
    bool displayRead = false;
};

}  // namespace Platform
