/*
 * Checks the clock, the reading of ISO texts and calendar arithmetic. The clock either follows the
 * system or is simulated, and then it moves with the frames the test steps through.
 */
#include "platform/core/date_time.h"

#include "platform/core/json.h"
#include "support/runtime_test.h"

namespace {

using DateTimeTest = RuntimeTest;

TEST_F(DateTimeTest, ASimulatedClockFollowsTheFramesAndCanBeMoved) {
    Wait(1);
    // 22:59:50 and 15 seconds make 23:00:05 in UTC, but 00:00:05 an hour further east, so the
    // local day is already in the new year.
    Clock::Simulate(DateTime(2026, 12, 31, 22, 59, 50), TimeSpan::FromHours(1));
    Runtime::Step(15);
    EXPECT_EQ(DateTime::UtcNow().ToString("u"), "2026-12-31 23:00:05Z");
    EXPECT_EQ(DateTime::Today().ToIso(), "2027-01-01T00:00:00+01:00");

    // 31 days of January and 28 of February lead from 1 January to 1 March.
    Clock::Advance(TimeSpan::FromDays(59));
    EXPECT_EQ(DateTime::Today(), DateTime(2027, 3, 1));
    EXPECT_EQ(DateTime::Now().ToUtc(), DateTime::UtcNow());
    // Two calls of Now agree only because the simulated clock stands still between frames.
    EXPECT_EQ(FromJson<DateTime>(DateTime::Now()), DateTime::Now());
}

TEST_F(DateTimeTest, OtherwiseItIsTheSystemsTime) {
    EXPECT_NEAR(DateTime::UtcNow().ToUnixSeconds(), std::time(nullptr), 5);
}

TEST_F(DateTimeTest, ReadsIsoTexts) {
    // A fraction keeps seven digits, the rest is cut. An offset is converted to UTC: 23:30 at
    // -05:30 is 05:00 on the next day.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {"2026-12-20T14:06:25.123456789Z", "2026-12-20T14:06:25.1234567Z"},
        {"2026-12-31T23:30:00-05:30", "2027-01-01T05:00:00Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), iso);

    // Among these are a 29 February outside a leap year, hour 24, a point without digits and a
    // time whose offset would put it before the year 1.
    for (const char* text : {"", "2026-02-29", "2026-1-1", "2026-12-20T24:00:00", "2026-12-20T10:00:00.", "2026-12-20x",
                             "0001-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST_F(DateTimeTest, CalendarArithmetic) {
    EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The difference is -1.5 days, and Days cuts towards zero.
    EXPECT_EQ((DateTime(1999, 12, 30, 12) - DateTime(2000, 1, 1)).Days(), -1);
    // February has no 31st, so the day is lowered to the month's last.
    EXPECT_EQ(DateTime(2023, 12, 31).AddMonths(2), DateTime(2024, 2, 29));
    // Weeks begin on Monday, so this Sunday is all of week 1.
    EXPECT_EQ(DateTime(2023, 1, 1).WeekOfYear(), 1);  // a Sunday
    EXPECT_EQ(DateTime(2023, 1, 2).WeekOfYear(), 2);

    // A default date is the earliest there is; a step back from it must throw, not wrap.
    EXPECT_THROW((void)DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime().AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

}  // namespace
