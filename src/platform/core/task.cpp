#include "platform/core/task.h"

#include <algorithm>

inline namespace Platform {

Task<> Completed() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) task.Watch();
    for (const Task<>& task : tasks) co_await task.Ended();
    for (const Task<>& task : tasks) task.Result();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs a task");
    for (const Task<>& task : tasks) task.Watch();
    const auto firstEnded = [&] { return std::ranges::find_if_not(tasks, &Task<>::IsRunning); };
    co_await Until([&] { return firstEnded() != tasks.end(); });
    co_return firstEnded() - tasks.begin();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the promise takes it as the task's owner
Task<> After(const Owner&, double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace Platform
