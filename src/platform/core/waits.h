#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/core/scheduler.h"
#include "platform/core/time.h"

inline namespace Platform {

/// `co_await NextFrame()`
class NextFrame final : public Detail::Wait {
    bool IsOver() override { return Time::Frame() > started; }

    std::int64_t started = Time::Frame();
};

/// Resumes after this frame's layout, before its destructions. From there it waits for the end of the next frame.
class EndOfFrame final : public Detail::Wait {
public:
    EndOfFrame() : Wait(Detail::Phase::EndOfFrame) {}

private:
    bool IsOver() override { return true; }
};

namespace Detail {

/// When a moment of game time comes by the real clock, at the present pace; none while game time stands still.
inline std::optional<double> RealTimeOfGameTime(double gameTime) {
    if (Time::Scale() <= 0) return std::nullopt;
    return Time::Real() + std::max(0.0, gameTime - Time::Game()) / Time::Scale();
}

template <double (*now)()>
class Delay final : public Wait {
public:
    explicit Delay(double seconds) : deadline(now() + seconds - Tolerance) {}

    std::optional<double> Due() const override {
        if (now == &Time::Real) return std::max(deadline, Time::Real());
        return RealTimeOfGameTime(deadline);
    }

    std::optional<Moment> NotBefore() const override {
        return Moment{.gameTime = now == &Time::Game, .time = deadline};
    }

private:
    static constexpr double Tolerance = 1e-6;  // or sixty sixtieths might fall just short of a second

    bool IsOver() override { return Time::Frame() > started && now() >= deadline; }

    double deadline;
    std::int64_t started = Time::Frame();
};

}  // namespace Detail

/// Waits that much game time, and at least until the next frame.
using Seconds = Detail::Delay<&Time::Game>;
/// The same in real time.
using RealSeconds = Detail::Delay<&Time::Real>;

/// Tests the condition at once and then in every frame that the app takes. It may capture the coroutine's locals by
/// reference. The app's state changes only in its frames, which come as long as anything moves or is due, and a host
/// may sleep in between: a condition that also watches a clock gives its deadline.
class Until final : public Detail::Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    /// Until the condition holds or game time reaches `time`, whichever comes first.
    static Until OrGameTime(std::function<bool()> condition, double time) {
        return Until(std::move(condition), time, Clock::Game);
    }
    /// The same by the real clock.
    static Until OrRealTime(std::function<bool()> condition, double time) {
        return Until(std::move(condition), time, Clock::Real);
    }

    std::optional<double> Due() const override {
        if (!deadline) return std::nullopt;
        return clock == Clock::Real ? std::max(*deadline, Time::Real()) : Detail::RealTimeOfGameTime(*deadline);
    }

private:
    enum class Clock { Game, Real };

    Until(std::function<bool()> condition, double deadline, Clock clock)
        : condition(std::move(condition)), deadline(deadline), clock(clock) {}

    bool IsOver() override {
        if (deadline && (clock == Clock::Real ? Time::Real() : Time::Game()) >= *deadline) return true;
        return condition();
    }

    std::function<bool()> condition;
    std::optional<double> deadline;
    Clock clock = Clock::Real;
};

}  // namespace Platform
