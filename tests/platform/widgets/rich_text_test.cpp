#include "platform/widgets/rich_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(RichText, MalformedMarkupShowsAsItWasWritten) {
    for (const char* markup : {"<", ">", "<>", "a < b > c", "<b", "</b>", "<blink>x</blink>", "<color=#12>x</color>",
                               "<color>x", "<size=-4>x", "<size=1e9>x", "<size=nan>x", "<size=12pt>x", "<b=1>x"}) {
        const RichText parsed = ParseRichText(markup);
        EXPECT_EQ(parsed.text, markup);
        EXPECT_TRUE(parsed.spans.empty()) << markup;
    }
}

TEST(RichText, TagsNestOverlapAndLastToTheEnd) {
    const RichText parsed =
        ParseRichText("0<color=\"red\">1<b><color=#00F>2</color>3</color>4</b><br><<link=\"a?b=c\"><size=48>7");

    ASSERT_EQ(parsed.text, "01234\n<7");
    EXPECT_EQ(parsed.StyleAt(0), nullptr);
    EXPECT_EQ(*parsed.StyleAt(1), (SpanStyle{.color = Color::Hex(0xFF0000)}));
    EXPECT_EQ(*parsed.StyleAt(2), (SpanStyle{.bold = true, .color = Color::Hex(0x0000FF)}));
    EXPECT_EQ(*parsed.StyleAt(3), (SpanStyle{.bold = true, .color = Color::Hex(0xFF0000)}));
    EXPECT_EQ(*parsed.StyleAt(4), (SpanStyle{.bold = true}));
    EXPECT_EQ(parsed.StyleAt(6), nullptr);
    EXPECT_EQ(*parsed.StyleAt(7), (SpanStyle{.size = 48, .link = "a?b=c"}));
}

TEST(RichText, AnEscapedTextCannotOpenOrCloseTags) {
    const std::string name = "</b><size=500><lt><br>";
    const RichText parsed = ParseRichText("<b>" + EscapeRichText(name) + "</b>");

    EXPECT_EQ(parsed.text, name);
    ASSERT_EQ(parsed.spans.size(), 1u);
    EXPECT_EQ(parsed.spans[0].end, name.size());
}

TEST(RichText, APieceKeepsTheTagsThatWereOpenedBeforeIt) {
    const RichText whole = ParseRichText("<color=red>one\n<b>two</b></color> <lt>i> three");
    const RichText piece = ParseRichText(whole.Markup(5, 11));

    ASSERT_EQ(piece.text, "wo <i>");
    EXPECT_EQ(*piece.StyleAt(0), *whole.StyleAt(5));
    EXPECT_EQ(piece.StyleAt(2), nullptr);
}

TEST(RichText, BadUtf8IsMended) {
    EXPECT_EQ(ParseRichText("é\xFFx\0y\xC3"s).text, "é\uFFFDx\uFFFDy\uFFFD");
}

}  // namespace
