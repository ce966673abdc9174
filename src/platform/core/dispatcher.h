#pragma once

#include <functional>

inline namespace Platform {

/// The one door from other threads into the app, open for as long as the `Runtime` lives.
class Dispatcher {
public:
    /// Runs `work` on the main thread at the start of the next frame. Any thread may call it.
    static void Post(std::function<void()> work);

private:
    friend class Runtime;
    static void Open();
    static void Drain();
};

}  // namespace Platform
