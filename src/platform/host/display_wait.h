#pragma once

#include <chrono>

struct SDL_Window;
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name for a display

inline namespace Platform {

/// Sleeps until SDL has an event for the app, reading the display only when it has sent something. Under X it waits
/// on the display's connection itself, and so spares a sleep that only a timer ends the reads of the display that SDL's
/// own wait makes before and after it, and after a wait that found nothing, the read before the next sleep as long as
/// nothing has used the connection since; on any other display it leaves the wait to SDL.
class DisplayWait {
public:
    explicit DisplayWait(SDL_Window& window);

    /// Until an event is in SDL's queue or `longest` has passed; answers whether one is. Either way, what the display
    /// had sent is in SDL's queue on return.
    bool Until(std::chrono::milliseconds longest);
    /// Ends a wait at once, for an event that another thread has put in SDL's queue. Any thread may call it, at any
    /// time.
    static void Wake();

private:
    bool UntilOnConnection(std::chrono::milliseconds longest);
    /// Whether nothing can have come to the display's connection unseen since a wait last found it empty.
    bool StillQuiet() const;

    SDL_Window* window = nullptr;
    _XDisplay* display = nullptr;
    int connection = -1;
    /// Whether the last wait ran out with the connection empty, and the request that Xlib would number next then.
    bool quiet = false;
    unsigned long quietRequest = 0;
};

}  // namespace Platform
