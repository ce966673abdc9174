#include "platform/core/task_state.h"

#include "platform/core/console.h"
#include "platform/core/scheduler.h"
#include "platform/core/type_name.h"

inline namespace Platform {
namespace Detail {
namespace {

bool IsCancellation(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskState::~TaskState() {
    if (!error || errorHandled) return;
    if (awaited) {
        Console::Warning("A task failed after its callers had left: " + Describe(error));
    } else {
        ReportUnhandled(error);
    }
}

const std::exception_ptr& TaskState::TakeNoteOfError() {
    if (error) errorHandled = true;
    return error;
}

void TaskState::ThrowUnlessSucceeded() {
    switch (status) {
        case Status::Running: throw std::logic_error("The task has no result yet");
        case Status::Failed: std::rethrow_exception(TakeNoteOfError());
        case Status::Cancelled: throw Cancelled();
        case Status::Succeeded: break;
    }
}

void TaskState::SetOwner(const Owner& newOwner) {
    if (IsDone()) return;
    owner = newOwner.Life();
    if (!owner->alive) return Stop();

    std::erase_if(owner->tasks, [](const auto& task) { return task.expired(); });
    owner->tasks.push_back(weak_from_this());
}

void TaskState::Stop() {
    if (IsDone()) return;
    if (executing) {
        stopRequested = true;
        return;
    }
    const auto self = shared_from_this();
    Cancel();
    DestroyFrame();
}

// Stopping often happens inside a destructor, which is no place to run other tasks: the waiters hear of it later.
void TaskState::Cancel() {
    status = Status::Cancelled;
    Scheduler::Stopped();
    for (auto& waiter : std::exchange(waiters, {})) Scheduler::ResumeSoon(std::move(waiter));
}

void TaskState::Finish(std::exception_ptr exception) {
    if (IsDone()) return;
    const auto self = shared_from_this();
    executing = false;
    if (!exception) {
        status = Status::Succeeded;
    } else if (IsCancellation(exception)) {
        status = Status::Cancelled;
    } else {
        status = Status::Failed;
        error = std::move(exception);
    }
    DestroyFrame();
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void TaskState::AddWaiter(std::shared_ptr<TaskState> waiter) {
    awaited = true;
    waiters.push_back(std::move(waiter));
}

void TaskState::Begin(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    executing = true;
    Scheduler::Track(*this);
}

bool TaskState::EndIfStopped() {
    if (!stopRequested) return false;
    executing = false;
    Cancel();
    Scheduler::DestroySoon(shared_from_this());
    return true;
}

void TaskState::Resume() {
    if (IsDone()) return;
    const auto self = shared_from_this();
    executing = true;
    frame.resume();
}

void TaskState::DestroyFrame() {
    if (const auto coroutine = std::exchange(frame, nullptr)) coroutine.destroy();
}

}  // namespace Detail
}  // namespace Platform
