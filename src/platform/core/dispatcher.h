#pragma once

#include <functional>

inline namespace Platform {

/// The one door from other threads into the app, open for as long as the `Runtime` lives.
class Dispatcher {
public:
    /// Runs `work` on the main thread at the start of the next frame, and wakes the host if it sleeps. Any thread may
    /// call it.
    static void Post(std::function<void()> work);
    /// Wakes the host for a frame, as a post does, for a thread whose work the main thread polls. Any thread may call
    /// it.
    static void Wake();
    /// Whether work is waiting for the next frame.
    static bool HasPosts();

    /// How the host is woken from its sleep; it must be safe on any thread, and so is setting it. None by default.
    static void SetWaker(void (*waker)());

private:
    friend class Runtime;
    static void Open();
    static void Drain();
};

}  // namespace Platform
