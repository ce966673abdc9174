#include "platform/core/date_time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/json.h"
#include "platform/core/strings.h"

inline namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksOf(chrono::sys_days day) {
    return (day - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t UnixEpoch = TicksOf(chrono::year(1970) / 1 / 1);
constexpr std::int64_t LastTick = TicksOf(chrono::year(10000) / 1 / 1) - 1;

bool Within(std::int64_t value, std::int64_t min, std::int64_t max) {
    return value >= min && value <= max;
}

void RequireDate(bool valid) {
    if (!valid) throw std::out_of_range("The date is out of range");
}

DateTime FromUnix(std::int64_t count, std::int64_t ticksPerUnit) {
    RequireDate(Within(count, -LastTick / ticksPerUnit, LastTick / ticksPerUnit));
    return DateTime::FromTicks(UnixEpoch + count * ticksPerUnit, DateKind::Utc);
}

/// Reads an ISO 8601 text from left to right. Throws std::out_of_range at the first thing out of place.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    DateTime Read() {
        const int year = Digits(4);
        const int month = DigitsAfter('-');
        const int day = DigitsAfter('-');
        DateTime date(year, month, day);
        if (Skip('T') || Skip(' ')) {
            const int hour = Digits(2);
            const int minute = DigitsAfter(':');
            const int second = Skip(':') ? Digits(2) : 0;
            date = DateTime(year, month, day, hour, minute, second) + Fraction();
            if (const auto offset = Zone()) date = DateTime::FromTicks((date - *offset).Ticks(), DateKind::Utc);
        }
        RequireDate(rest.empty());
        return date;
    }

private:
    bool AtDigit() const { return !rest.empty() && IsAsciiDigit(rest.front()); }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Digits(int count) {
        int value = 0;
        for (; count > 0; --count, rest.remove_prefix(1)) {
            RequireDate(AtDigit());
            value = value * 10 + (rest.front() - '0');
        }
        return value;
    }

    int DigitsAfter(char separator) {
        RequireDate(Skip(separator));
        return Digits(2);
    }

    TimeSpan Fraction() {
        if (!Skip('.')) return {};
        std::int64_t ticks = 0;
        std::int64_t unit = TimeSpan::TicksPerSecond;
        do {
            unit /= 10;
            ticks += Digits(1) * unit;
        } while (AtDigit());
        return TimeSpan::FromTicks(ticks);
    }

    std::optional<TimeSpan> Zone() {
        if (Skip('Z')) return TimeSpan();
        const bool behind = Skip('-');
        if (!behind && !Skip('+')) return std::nullopt;
        const int hours = Digits(2);
        const int minutes = Skip(':') || AtDigit() ? Digits(2) : 0;
        RequireDate(hours < 24 && minutes < 60);
        return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
    }

    std::string_view rest;
};

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t ticksPerUnit) {
    const std::int64_t largest = LastTick / ticksPerUnit;
    if (!(std::abs(count) <= static_cast<double>(largest))) {
        throw std::out_of_range("The time span is out of range");
    }
    double whole = 0;
    const double fraction = std::modf(count, &whole);
    return TimeSpan(std::llround(whole) * ticksPerUnit + std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
    const auto date = chrono::year(year) / month / day;
    RequireDate(Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok());
    RequireDate(Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59));
    ticks = TicksOf(date) + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
    RequireDate(Within(ticks, 0, LastTick));
    DateTime date;
    date.ticks = ticks;
    date.kind = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnix(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnix(milliseconds, TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    try {
        return IsoReader(text).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

chrono::year_month_day DateTime::Calendar() const {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>(chrono::weekday(Calendar()).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::WeekOfYear() const {
    const int daysBeforeNewYear = (static_cast<int>(DateTime(Year(), 1, 1).DayOfWeek()) + 6) % 7;
    return (daysBeforeNewYear + DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int count) const {
    RequireDate(Within(count, -120'000, 120'000));
    const auto date = Calendar() + chrono::months(count);
    const chrono::year_month_day existing = date.ok() ? date : date.year() / date.month() / chrono::last;
    return FromTicks(TicksOf(existing), kind) + TimeOfDay();
}

TimeSpan DateTime::UtcOffset() const {
    if (kind == DateKind::Utc) return {};
    // The offset depends on the moment, which is known only roughly until the offset is.
    const auto roughly = std::clamp<std::int64_t>(ticks - Clock::UtcOffsetAt(*this).Ticks(), 0, LastTick);
    return Clock::UtcOffsetAt(FromTicks(roughly));
}

DateTime DateTime::ToUtc() const {
    return FromTicks(std::clamp<std::int64_t>(ticks - UtcOffset().Ticks(), 0, LastTick), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateKind::Local) return *this;
    return FromTicks(std::clamp<std::int64_t>(ticks + Clock::UtcOffsetAt(*this).Ticks(), 0, LastTick), DateKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUtc().ticks / TimeSpan::TicksPerSecond - UnixEpoch / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUtc().ticks / TimeSpan::TicksPerMillisecond - UnixEpoch / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToIso() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

void to_json(Json& json, const DateTime& date) {
    json = date.ToIso();
}

void from_json(const Json& json, DateTime& date) {
    const auto text = FromJson<std::string>(json);
    const auto parsed = DateTime::ParseIso(text);
    if (!parsed) throw JsonError("\"" + text + "\" is not an ISO 8601 date");
    const bool hasOffset = parsed->Kind() == DateKind::Utc && !text.ends_with('Z');
    date = hasOffset ? parsed->ToLocal() : *parsed;
}

void to_json(Json& json, const TimeSpan& span) {
    json = span.TotalSeconds();
}

void from_json(const Json& json, TimeSpan& span) {
    span = TimeSpan::FromSeconds(FromJson<double>(json));
}

}  // namespace Platform
