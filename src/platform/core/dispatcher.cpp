#include "platform/core/dispatcher.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/core/static.h"
#include "platform/core/unhandled.h"

inline namespace Platform {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> posted;
};

Static<Queue> queue;
std::atomic<void (*)()> hostWaker = nullptr;

}  // namespace

// Making a static is the main thread's job; after this, other threads only find it.
void Dispatcher::Open() {
    *queue;
}

void Dispatcher::Post(std::function<void()> work) {
    {
        const std::scoped_lock guard(queue->lock);
        queue->posted.push_back(std::move(work));
    }
    Wake();
}

void Dispatcher::Wake() {
    if (void (*const waker)() = hostWaker.load()) waker();
}

bool Dispatcher::HasPosts() {
    const std::scoped_lock guard(queue->lock);
    return !queue->posted.empty();
}

void Dispatcher::SetWaker(void (*waker)()) {
    hostWaker = waker;
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock guard(queue->lock);
        due.swap(queue->posted);
    }
    for (const auto& work : due) RunIsolated(work);
}

}  // namespace Platform
