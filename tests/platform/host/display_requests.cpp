#include "platform/host/display_requests.h"

#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

/// The windows that SDL has open; it numbers them from 1 in the order that they opened.
std::vector<SDL_Window*> OpenWindows() {
    constexpr Uint32 MostNumbers = 10000;
    std::vector<SDL_Window*> windows;
    for (Uint32 id = 1; id < MostNumbers; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) windows.push_back(window);
    }
    return windows;
}

}  // namespace

bool QueueCloseRequests() {
    Display* sender = XOpenDisplay(nullptr);
    if (!sender) return false;
    Display* connection = nullptr;
    for (SDL_Window* window : OpenWindows()) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) continue;
        connection = system.info.x11.display;
        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = system.info.x11.window,
                                   .message_type = XInternAtom(sender, "WM_PROTOCOLS", False),
                                   .format = 32}};
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(sender, "WM_DELETE_WINDOW", False));
        XSendEvent(sender, request.xclient.window, False, NoEventMask, &request);
    }
    // Once the display has handled the requests, the events are on their way to SDL's connection, ahead of the answer
    // to the sync there.
    XSync(sender, False);
    XCloseDisplay(sender);
    if (!connection) return false;
    XSync(connection, False);
    return XEventsQueued(connection, QueuedAlready) > 0;
}
