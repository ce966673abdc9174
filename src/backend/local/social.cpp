/*
 * Waits until the service works, then marks it initialized before running the callback, if one was
 * given.
 */
#include "backend/local/social.h"

namespace Backend {

Task<> LocalSocial::Start(std::function<void()> onInitialized) {
    co_await Latency();
    co_await Until([this] { return IsWorking(); });
    initialized = true;
    Receive("init");
    if (onInitialized) onInitialized();
}

}  // namespace Backend
