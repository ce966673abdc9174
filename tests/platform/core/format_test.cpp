/*
 * Checks the filling of places in a text, the patterns for numbers, dates and spans, and the
 * rounding helpers. Format rounds ties away from zero, while the rounding helpers send them to the
 * even neighbour, so the two can differ for the same number.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include "platform/core/rounding.h"

namespace {

TEST(Format, FillsPlaces) {
    // A doubled brace stands for one, so "{{{0}}}" is a brace, the place and a brace.
    EXPECT_EQ(Format("{1} {{{0}}} {1}", true, Weekday::Friday), "Friday {True} Friday");
    // The width counts characters, not bytes: "é" gets two spaces. A negative width aligns to the
    // left.
    EXPECT_EQ(Format("[{0,3}|{1,-3}|{2,6:0.0}]", "é", 'x', 2.25), "[  é|x  |   2.3]");
    EXPECT_EQ(Format("{0}{1}", std::optional<int>(), std::optional(5u)), "5");
    // Braces that come from an argument are not filled again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Format, WritesNumbersDatesAndSpans) {
    const DateTime date(2026, 12, 20, 14, 6, 25, DateKind::Utc);
    // Rounding goes by the decimal digits as written: 2.675 gives 2.68, though its binary value
    // lies just below. A result of zero loses its minus. In dates "mm" is the minute and "MM" the
    // month, so "mmddyy" starts with 06. Spans are cut, not rounded: 1.0459 seconds give 1.045.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {3.0, "", "3"},
        {-0.0, "", "0"},
        {3.25f, "00.000", "03.250"},
        {125.5, "00.000", "125.500"},
        {2.675, "0.00", "2.68"},
        {999.995, "N2", "1,000.00"},
        {-0.001, "F2", "0.00"},
        {5e-7, "F6", "0.000001"},
        {1e16, "N0", "10,000,000,000,000,000"},
        {1234.5, "#,##0.##", "1,234.5"},
        {2, "0.#", "2"},
        {-4.99, "C2", "-$4.99"},
        {0.125, "P0", "13%"},
        {0.5, "0%", "50%"},
        {-7, "D3", "-007"},
        {10, "x2", "0a"},
        {date, "G", "12/20/2026 2:06:25 PM"},
        {date, "d", "12/20/2026"},
        {date, "mmddyy_hhmmss", "062026_020625"},
        {date, "dd/MM HH:mm", "20/12 14:06"},
        {date, "yyyy-MM-ddTHH:mm:sszzz", "2026-12-20T14:06:25+00:00"},
        {date.Date(), "ddd d MMMM 'at' h tt", "Sun 20 December at 12 AM"},
        {TimeSpan::FromSeconds(61.0459), "s\\.fff", "1.045"},
        {TimeSpan::FromHours(-25.5), "", "-1.01:30:00"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(Format, RejectsBadPatterns) {
    // Place 0 is a number, 1 a date and 2 a span, so {3} has no argument. "D" needs a whole
    // number, and a point in a span's pattern must be escaped.
    for (const char* text : {"{", "}", "{0", "{}", "{x}", "{-1}", "{3}", "{99999999999}", "{0{0}}", "{0,}",
                             "{0,2000000000}", "{0:Q}", "{0:D}", "{1:q}", "{1:yy'}", "{1:ffffffff}", "{2:s.fff}"}) {
        EXPECT_THROW(Format(text, 1.5, DateTime(), TimeSpan()), FormatError) << text;
    }
}

TEST(Rounding, TiesGoToTheEvenNumberAndExtremesSaturate) {
    // Numbers beyond the range of int stop at its end, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2}, {-2.5, -2},
                                            {2.51, 3}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
}

}  // namespace
