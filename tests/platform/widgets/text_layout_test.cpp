#include "platform/widgets/text_layout.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

bool Holds(const Bitmap& bitmap, std::uint32_t pixel) {
    return std::ranges::find(bitmap.pixels, pixel) != bitmap.pixels.end();
}

TEST(TextLayout, WrapsBetweenWordsAndOnlyThenInsideThem) {
    const Vec2 oneLine = TextLayout({.text = "Knock with ten"}).Size();
    EXPECT_EQ(TextLayout({.text = "Knock with ten", .wrapWidth = oneLine.x}).LineCount(), 1);

    // Balanced, rather than "Knock with" over a lone "ten"
    const TextLayout wrapped({.text = "Knock with ten", .font = {.lineSpacing = 1.5}, .wrapWidth = oneLine.x - 1});
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_NEAR(wrapped.Size().x, TextLayout({.text = "with ten"}).Size().x, 0.6);
    EXPECT_NEAR(wrapped.Size().y, oneLine.y * 2.5, 0.01);
    EXPECT_FALSE(wrapped.BreaksAWord());
    // Each paragraph is balanced, and a short one leaves the width to the others
    const TextLayout paragraphs({.text = "Knock with ten<br><br>OK", .wrapWidth = oneLine.x - 1});
    EXPECT_EQ(paragraphs.LineCount(), 4);
    EXPECT_NEAR(paragraphs.Size().x, TextLayout({.text = "with ten"}).Size().x, 0.6);

    EXPECT_TRUE(TextLayout({.text = "é Knock", .wrapWidth = 30}).BreaksAWord());
}

TEST(TextLayout, LeavesNoWordAloneOnTheLastLineOfALongText) {
    const std::string text =
        "Build sets and runs, then knock when your deadwood is ten or less. The computer adapts "
        "to how well you play, so every game is a fair one for you.";
    const std::size_t lastWord = text.rfind(' ') + 1;
    const std::size_t wordBefore = text.rfind(' ', lastWord - 2) + 1;
    // In a column much narrower, moving a word down may cost a line, and then the word stays alone.
    for (float width = 150; width <= 320; width += 5) {
        const TextLayout layout({.text = text, .wrapWidth = width});
        ASSERT_GT(layout.LineCount(), 3) << width;
        EXPECT_LE(layout.Size().x, width + 0.1) << width;
        EXPECT_EQ(layout.CaretAt(lastWord).top.y, layout.CaretAt(wordBefore).top.y) << width;
    }
}

TEST(TextLayout, AnIconIsOneSquareGlyph) {
    const TextLayout icon({.text = "arrow_back", .font = {.size = 24, .letterSpacing = 1, .face = Typeface::Icons}});
    EXPECT_EQ(icon.Size(), Vec2(24, 24));
}

TEST(TextLayout, FindsLinksAndCaretsOnAlignedLines) {
    const TextLayout layout({.text = "A long first line<br>é <link=\"url\">here</link>", .align = TextAlign::Right});
    const Vec2 size = layout.Size();

    EXPECT_EQ(layout.LinkAt({size.x - 5, size.y - 5}), "url");
    EXPECT_EQ(layout.LinkAt({size.x - 5, 5}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({size.x + 40, size.y - 5}), std::nullopt);
    for (const std::size_t index : {0, 5, 17, 18, 20, 25}) {
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).top + Vec2{0.5, 5}), index);
    }
}

TEST(TextLayout, PaintsAllInkEvenOutsideItsBox) {
    for (const char* text : {"<i>jf</i>", "Ǻ<u>g</u>", "שלום", ""}) {
        const Bitmap bitmap = TextLayout({.text = text, .font = {.size = 40}}).Paint(2.5, {}).texture->Paint();
        EXPECT_EQ(Holds(bitmap, 0xFFFFFFFF), *text != '\0') << text;
        for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
            const int x = i % bitmap.width;
            const int y = i / bitmap.width;
            if (x > 0 && y > 0 && x < bitmap.width - 1 && y < bitmap.height - 1) continue;
            ASSERT_EQ(bitmap.pixels[i], 0u) << text;
        }
    }
}

TEST(TextLayout, SharesPicturesWithoutKeepingThemAlive) {
    const TextSpec wanted{.text = "H<color=#FF0000>H</color>", .font = {.size = 40}};
    const Color blue = Color::Hex(0x0000FF);
    auto texture = TextLayout(wanted).Paint(1, blue).texture;

    EXPECT_TRUE(Holds(texture->Paint(), 0xFF0000FF));
    EXPECT_TRUE(Holds(texture->Paint(), 0xFFFF0000));
    EXPECT_EQ(TextLayout(wanted).Paint(1, blue).texture, texture);
    EXPECT_NE(TextLayout(wanted).Paint(1, Color::Black()).texture, texture);
    EXPECT_EQ(texture.use_count(), 1);
}

}  // namespace
