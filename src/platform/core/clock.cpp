#include <ctime>

#include "platform/core/date_time.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

inline namespace Platform {
namespace {

struct Simulation {
    DateTime utcAtAppStart;
    TimeSpan utcOffset;
};

struct ClockState {
    std::optional<Simulation> simulation;
    TimeSpan advance;
};

Static<ClockState> state;

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace

DateTime DateTime::UtcNow() {
    const auto& simulation = state->simulation;
    return (simulation ? simulation->utcAtAppStart.AddSeconds(Time::Real()) : SystemUtcNow()) + state->advance;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

void Clock::Simulate(DateTime utcNow, TimeSpan utcOffset) {
    const auto start = DateTime::FromTicks(utcNow.Ticks(), DateKind::Utc).AddSeconds(-Time::Real());
    *state = {.simulation = Simulation{start, utcOffset}};
}

void Clock::Advance(TimeSpan span) {
    state->advance += span;
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    if (state->simulation) return state->simulation->utcOffset;
    const std::time_t moment = DateTime::FromTicks(utc.Ticks(), DateKind::Utc).ToUnixSeconds();
    std::tm local{};
    return localtime_r(&moment, &local) ? TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

}  // namespace Platform
