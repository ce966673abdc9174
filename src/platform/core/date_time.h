#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"
#include "platform/core/time_span.h"

inline namespace Platform {

enum class DateKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock in the years 1 to 9999; what leaves that range throws std::out_of_range.
/// Comparison and subtraction take the readings as they are: convert first when their kinds differ.
class DateTime {
public:
    /// The earliest date, 1 January of the year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads "2026-12-20", optionally followed by "T14:06[:25[.5]]" and "Z" or an offset. A text that names its zone
    /// gives the UTC time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// Since the earliest date.
    std::int64_t Ticks() const { return ticks; }
    DateKind Kind() const { return kind; }

    int Year() const { return static_cast<int>(Calendar().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Weekday DayOfWeek() const;
    /// 1 for 1 January.
    int DayOfYear() const;
    /// Weeks start on Monday, and week 1 holds 1 January.
    int WeekOfYear() const;

    /// The start of the day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }

    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(int count) const;

    /// A reading of unspecified kind is taken to be of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    /// How far this reading is ahead of UTC.
    TimeSpan UtcOffset() const;

    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// "2026-12-20T14:06:25.5Z": decimals only if there are any, then "Z", the local offset or nothing, by kind.
    std::string ToIso() const;
    /// One of the standard patterns d, D, t, T, g, G (the default), s, u and o, in their American form, or a pattern
    /// of y, M, d, H, h, m, s, f, F, t, z and K such as "dd/MM HH:mm". Throws FormatError.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::chrono::year_month_day Calendar() const;

    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

/// A date is stored as ISO 8601 text; one that was local is read back as local. A span is stored as seconds.
void to_json(Json& json, const DateTime& date);
void from_json(const Json& json, DateTime& date);
void to_json(Json& json, const TimeSpan& span);
void from_json(const Json& json, TimeSpan& span);

/// Where dates come from: the system's clock and time zone, until a simulation takes over.
namespace Clock {

/// Makes it `utcNow`, in a zone `utcOffset` ahead of UTC. Until the app ends, dates then advance with Time::Real().
void Simulate(DateTime utcNow, TimeSpan utcOffset = {});
/// Moves the date, simulated or not, without any time passing.
void Advance(TimeSpan span);
/// How far local time is ahead of UTC at that moment.
TimeSpan UtcOffsetAt(DateTime utc);

}  // namespace Clock
}  // namespace Platform
