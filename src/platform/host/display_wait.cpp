#include "platform/host/display_wait.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Last, for Xlib's macros.
#include <SDL_syswm.h>

inline namespace Platform {
namespace {

using Steady = std::chrono::steady_clock;

/// What another thread writes to to end a wait. It is never closed, so that a wake that comes late, as the window
/// closes, writes to nothing else.
int WakeDescriptor() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

}  // namespace

DisplayWait::DisplayWait(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    if (WakeDescriptor() < 0) return;
    this->window = &window;
    display = info.info.x11.display;
    connection = ConnectionNumber(display);
}

bool DisplayWait::Until(std::chrono::milliseconds longest) {
    if (!display) return SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count())) != 0;
    return UntilOnConnection(longest);
}

void DisplayWait::Wake() {
    const std::uint64_t one = 1;
    std::ignore = write(WakeDescriptor(), &one, sizeof one);
}

bool DisplayWait::UntilOnConnection(std::chrono::milliseconds longest) {
    const Steady::time_point end = Steady::now() + longest;
    for (;;) {
        // Xlib may hold events that it read while it waited for a reply, as during the last picture's display, and
        // which the connection no longer shows; this also sends what Xlib has buffered, and reads what has come.
        if (!std::exchange(quiet, false) || !StillQuiet()) {
            if (XEventsQueued(display, QueuedAfterFlush) > 0) SDL_PumpEvents();
        }
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;

        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now()).count();
        if (left <= 0) return false;
        std::array<pollfd, 2> watched{
            {{.fd = connection, .events = POLLIN}, {.fd = WakeDescriptor(), .events = POLLIN}}};
        const int ready = poll(watched.data(), watched.size(),
                               static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max())));
        if (ready < 0 && errno != EINTR) return SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) != 0;
        // Neither the display nor another thread has anything; Xlib holds nothing, as it had nothing before.
        if (ready == 0) {
            quiet = true;
            quietRequest = XNextRequest(display);
            return false;
        }
        if ((watched[1].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            std::ignore = read(WakeDescriptor(), &count, sizeof count);
        }
    }
}

bool DisplayWait::StillQuiet() const {
    // Xlib numbers each request as it is made, so one made since would wait in its buffer. It reads the connection only
    // for its own calls, and then takes all that the connection has had into its queue. Only OpenGL, which a renderer
    // of the window's may use, reads the connection beneath Xlib, and may leave events in the queue there that Xlib has
    // not taken; while a renderer is there, each wait reads the connection.
    return XQLength(display) == 0 && XNextRequest(display) == quietRequest && !SDL_GetRenderer(window);
}

}  // namespace Platform
