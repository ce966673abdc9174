#pragma once

#include <functional>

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

template <double (*now)()>
class Delay final : public Wait {
public:
    explicit Delay(double seconds) : deadline(now() + seconds - Tolerance) {}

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

/// Tests the condition at once and then every frame. It may capture the coroutine's locals by reference.
class Until final : public Detail::Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

private:
    bool IsOver() override { return condition(); }

    std::function<bool()> condition;
};

}  // namespace Platform
