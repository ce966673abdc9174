/*
 * Checks which hex texts become a color and which are refused.
 */
#include "platform/core/color.h"

#include <gtest/gtest.h>

TEST(Color, ParsesTheThreeHexFormsAndNothingElse) {
    EXPECT_EQ(Color::Parse("#8F24CE"), Color::Hex(0x8F24CE));
    // Each digit of the short form is doubled: f80 becomes FF8800.
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(Color::Parse("#10122280")->ToHex(), "#10122280");
    for (const char* bad : {"", "#", "8F24CE", "#8F24C", "#GG0000", "#-12345", "#123456789"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}
