#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/owner.h"

inline namespace Platform {

/// What awaiting a stopped task throws. A task that lets it escape counts as stopped itself, and nothing is logged.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("The task was cancelled") {}
};

namespace Detail {

/// What the handles of one task share with its coroutine, whatever its result type.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    virtual ~TaskState();

    Status GetStatus() const { return status; }
    bool IsDone() const { return status != Status::Running; }

    /// Null unless it failed. Asking counts as handling the failure.
    const std::exception_ptr& TakeNoteOfError();
    void ThrowUnlessSucceeded();
    /// Somebody has waited for it; if they leave before it fails, that is worth only a warning.
    void MarkAwaited() { awaited = true; }

    void SetOwner(const Owner& newOwner);
    bool BelongsTo(const Lifetime& life) const { return owner.get() == &life; }
    void Stop();

    /// Ends the task, with success unless there is an exception, and resumes those who wait for it.
    void Finish(std::exception_ptr exception);
    void AddWaiter(std::shared_ptr<TaskState> waiter);

    // The coroutine's side.
    void Begin(std::coroutine_handle<> coroutine);
    /// At each wait: if the task was stopped while it ran, cancels it and answers true.
    bool EndIfStopped();
    void Suspend() { executing = false; }
    void Resume();
    void DestroyFrame();

private:
    void Cancel();

    Status status = Status::Running;
    std::coroutine_handle<> frame;
    std::shared_ptr<Lifetime> owner;
    std::vector<std::shared_ptr<TaskState>> waiters;
    std::exception_ptr error;
    bool executing = false;  // its code is on the call stack, so its frame must stay
    bool stopRequested = false;
    bool errorHandled = false;
    bool awaited = false;
};

}  // namespace Detail
}  // namespace Platform
