/*
 * Checks splitting and joining, strict reading of numbers, and UTF-8 and URL helpers.
 */
#include "platform/core/strings.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Strings, SplitsAndJoins) {
    // Separators at the ends or side by side give empty pieces unless these are dropped.
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("a--b--", "--", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Join({"", "a", ""}, "/"), "/a/");
    // What was put in is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
}

TEST(Strings, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    // The last is one more than an int holds.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, CountsCodePointsAndEscapesAddresses) {
    // Six bytes, but three code points; a prefix never cuts through one.
    EXPECT_EQ(Utf8Length("aé♠"), 3u);
    EXPECT_EQ(Utf8Prefix("aé♠", 2), "aé");
    EXPECT_EQ(UrlEscape("a b/é~&"), "a%20b%2F%C3%A9~%26");
    // Hex digits may be of either case, and incomplete escapes stay as they are.
    EXPECT_EQ(UrlUnescape("%C3%a9%4z%2"), "é%4z%2");
}

}  // namespace
