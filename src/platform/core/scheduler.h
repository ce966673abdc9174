#pragma once

#include <optional>

#include "platform/core/task_state.h"

inline namespace Platform {
namespace Detail {

/// The part of a frame in which a wait is tested.
enum class Phase { Frame, EndOfFrame };

/// A wait that the scheduler tests once a frame. It lives in the waiting coroutine's frame.
class Wait {
public:
    bool await_ready() const noexcept { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) {
        return Begin(coroutine.promise().State());
    }

    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }

    /// Whether the task should go on; a test that throws wakes it with that exception.
    bool Poll() noexcept;

    /// The moment of `Time::Real` by which a frame must come to test it again: by default the next frame. None if only
    /// other work can end it, which a host may sleep through.
    virtual std::optional<double> Due() const;

    /// A moment of game or real time at which it is due, and before which it cannot be over, as a delay's moment.
    struct Moment {
        bool gameTime = false;
        double time = 0;
    };
    /// Until then the scheduler neither tests nor asks it, nor touches it. None for a wait that any frame may end.
    virtual std::optional<Moment> NotBefore() const { return std::nullopt; }

protected:
    explicit Wait(Phase phase = Phase::Frame) : phase(phase) {}
    ~Wait() = default;

    virtual bool IsOver() = 0;

private:
    bool Begin(TaskState& task);

    Phase phase;
    std::exception_ptr error;
};

/// Keeps the suspended tasks and wakes them for the `Runtime`.
class Scheduler {
public:
    static void Track(TaskState& task);
    static void Park(std::shared_ptr<TaskState> task, Wait& wait, Phase phase);
    static void ResumeSoon(std::shared_ptr<TaskState> task);
    static void DestroySoon(std::shared_ptr<TaskState> task);
    /// A task has been stopped: its place among the parked, which may wait for a later moment, is freed at the next
    /// run.
    static void Stopped();

    static void Run(Phase phase);
    /// The earliest that a parked wait is due, or none.
    static std::optional<double> NextDue();
    /// Carries out `ResumeSoon` and `DestroySoon`.
    static void Settle();
    /// Stops every task without resuming any.
    static void StopAll();
};

}  // namespace Detail
}  // namespace Platform
