#include "platform/host/display_requests.h"

#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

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

/// Has `sender` ask each of SDL's windows to close; answers SDL's connection, or none.
Display* SendCloseRequests(Display* sender) {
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
    return connection;
}

/// Has another connection send the requests; once the display has handled them, the events are on their way to SDL's
/// connection.
Display* SendCloseRequestsFromElsewhere() {
    Display* sender = XOpenDisplay(nullptr);
    if (!sender) return nullptr;
    Display* connection = SendCloseRequests(sender);
    XSync(sender, False);
    XCloseDisplay(sender);
    return connection;
}

}  // namespace

bool QueueCloseRequests() {
    Display* connection = SendCloseRequestsFromElsewhere();
    if (!connection) return false;
    // The events come ahead of the answer to the sync.
    XSync(connection, False);
    return XEventsQueued(connection, QueuedAlready) > 0;
}

bool ReadCloseRequestsUnasked() {
    Display* connection = SendCloseRequestsFromElsewhere();
    if (!connection) return false;
    pollfd readable{.fd = ConnectionNumber(connection), .events = POLLIN};
    if (poll(&readable, 1, 3000) != 1) return false;
    return XEventsQueued(connection, QueuedAfterReading) > 0;
}

bool LeaveCloseRequestsUnsent() {
    for (SDL_Window* window : OpenWindows()) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) continue;
        Display* connection = system.info.x11.display;
        // The names are asked for first, which Xlib sends at once, as it waits for their answers.
        const Atom protocols = XInternAtom(connection, "WM_PROTOCOLS", False);
        const Atom close = XInternAtom(connection, "WM_DELETE_WINDOW", False);
        XEvent request{
            .xclient = {
                .type = ClientMessage, .window = system.info.x11.window, .message_type = protocols, .format = 32}};
        request.xclient.data.l[0] = static_cast<long>(close);
        XSendEvent(connection, request.xclient.window, False, NoEventMask, &request);
        return true;
    }
    return false;
}
