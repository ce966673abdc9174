#pragma once

#include <concepts>
#include <optional>
#include <variant>

#include "platform/core/task_state.h"
#include "platform/core/waits.h"

inline namespace Platform {

template <class T>
class Task;

namespace Detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct ResultState final : TaskState {
    std::optional<Stored<T>> value;
};

template <class T>
class PromiseBase {
public:
    TaskState& State() { return *state; }

    std::suspend_never initial_suspend() const noexcept { return {}; }

    auto final_suspend() const noexcept {
        struct Finisher : std::suspend_always {
            const PromiseBase& promise;
            void await_suspend(std::coroutine_handle<>) const noexcept { promise.state->Finish(promise.exception); }
        };
        return Finisher{{}, *this};
    }

    void unhandled_exception() { exception = std::current_exception(); }

protected:
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    std::exception_ptr exception;
};

template <class T>
struct Returner : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Returner<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace Detail

/// The one coroutine type. It runs at once up to its first wait and goes on whether or not anybody keeps this handle;
/// any number of parties may await or poll it.
///
/// A task that is a member function of an `Owner` belongs to it: it is never resumed once the owner is gone, and
/// awaiting it then throws `Cancelled`. An exception that nobody awaits is logged as unhandled.
///
/// Coroutines take their arguments by value and are never capturing lambdas, as both would dangle at the first wait.
template <class T = void>
class Task {
public:
    class promise_type : public Detail::Returner<T> {
    public:
        promise_type() = default;

        template <std::derived_from<Owner> Self, class... Args>
        explicit promise_type(const Self& self, const Args&...) : owner(&self) {}

        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            if (owner) this->state->SetOwner(*owner);
            return Task(this->state);
        }

    private:
        const Owner* owner = nullptr;
    };

    /// No task: not running, safe to stop, and cancelled if awaited.
    Task() = default;

    /// A task that has already succeeded with this value, for an answer that is known at once: it costs no coroutine.
    static Task FromResult(Detail::Stored<T> value) {
        auto state = std::make_shared<Detail::ResultState<T>>();
        state->value.emplace(std::move(value));
        state->Finish(nullptr);
        return Task(std::move(state));
    }

    /// Whether there is a task, in whatever state.
    explicit operator bool() const { return state != nullptr; }

    bool IsRunning() const { return Is(Status::Running); }
    bool IsDone() const { return state && state->IsDone(); }
    bool Succeeded() const { return Is(Status::Succeeded); }
    bool IsCancelled() const { return Is(Status::Cancelled); }
    /// Finding that it has failed counts as handling the failure.
    bool Failed() const { return Error() != nullptr; }
    std::exception_ptr Error() const { return state ? state->TakeNoteOfError() : nullptr; }

    /// The value of a task that is done; otherwise throws what it threw, or `Cancelled`. Every caller gets a copy,
    /// unless the value can only be moved.
    T Result() const {
        if (!state) throw Cancelled();
        state->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*state->value);
        }
    }

    /// The same, but the value is moved out, for a task whose result nobody else reads: a large body then costs no
    /// copy.
    T TakeResult() const {
        if (!state) throw Cancelled();
        state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

    /// It is never resumed again. Tasks that it has started go on. One that stops itself ends at its next wait.
    void Stop() const {
        if (state) state->Stop();
    }

    /// Gives it to `owner`, in place of the one it had.
    Task OwnedBy(const Owner& owner) const {
        if (state) state->SetOwner(owner);
        return *this;
    }

    /// `co_await task` answers its result.
    auto operator co_await() const {
        struct Awaiter : EndAwaiter {
            T await_resume() const { return this->task.Result(); }
        };
        return Awaiter{{*this}};
    }

    /// `co_await task.Taken()` answers `TakeResult()`.
    auto Taken() const {
        struct Awaiter : EndAwaiter {
            T await_resume() const { return this->task.TakeResult(); }
        };
        return Awaiter{{*this}};
    }

    /// `co_await task.Ended()` waits for any end, and throws nothing.
    auto Ended() const { return EndAwaiter{*this}; }

    /// Announces that the caller polls it, and may give up before it fails.
    void Watch() const {
        if (state) state->MarkAwaited();
    }

private:
    template <class>
    friend class TaskSource;
    using Status = Detail::TaskState::Status;

    struct EndAwaiter {
        Task task;

        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
            Detail::TaskState& waiter = coroutine.promise().State();
            task.Watch();
            if (waiter.EndIfStopped()) return true;
            if (!task.IsRunning()) return false;
            waiter.Suspend();
            task.state->AddWaiter(waiter.shared_from_this());
            return true;
        }
    };

    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : state(std::move(state)) {}
    bool Is(Status status) const { return state && state->GetStatus() == status; }

    std::shared_ptr<Detail::ResultState<T>> state;
};

/// Turns a callback into a task. Copies share the task; the first answer holds, and resumes the waiters at once. When
/// the last copy goes without an answer, the task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(keeper->state); }

    void SetResult(Detail::Stored<T> value = {}) const {
        const auto state = keeper->state;
        if (state->IsDone()) return;
        state->value.emplace(std::move(value));
        state->Finish(nullptr);
    }

    void SetError(std::exception_ptr error) const { keeper->state->Finish(std::move(error)); }

private:
    struct Keeper {
        std::shared_ptr<Detail::ResultState<T>> state = std::make_shared<Detail::ResultState<T>>();
        ~Keeper() { state->Stop(); }
    };

    std::shared_ptr<Keeper> keeper = std::make_shared<Keeper>();
};

/// What `WithTimeout` throws.
class TimedOut : public std::runtime_error {
public:
    TimedOut() : std::runtime_error("The operation has timed out") {}
};

/// A task that has already succeeded.
Task<> Completed();

/// Waits for all to end, then throws the first one's failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The index of the first to end, in whatever way. The others go on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

/// Calls `action` after that much game time, unless `owner` is gone by then or the task is stopped.
Task<> After(const Owner& owner, double seconds, std::function<void()> action);

/// The result of `task`, or `TimedOut` after that much real time. The task itself goes on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    task.Watch();
    const double deadline = Time::Real() + seconds;
    co_await Until::OrRealTime([&] { return !task.IsRunning(); }, deadline);
    if (task.IsRunning()) throw TimedOut();
    co_return task.Result();
}

}  // namespace Platform
