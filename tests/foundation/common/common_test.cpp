#include "foundation/common/common.h"

#include <gmock/gmock.h>

#include "foundation/colors/color_palette.h"
#include "foundation/common/extension_methods.h"
#include "support/stage_test.h"

namespace {

using namespace Norvik;
using CommonTest = StageTest;

TEST_F(CommonTest, DayNumbersAreTruncatedTowardsZero) {
    EXPECT_EQ(Common::DaysFromMillenium({2000, 1, 1, 23, 59}), 0);
    EXPECT_EQ(Common::DaysFromMillenium({2000, 1, 2}), 1);
    EXPECT_EQ(Common::DaysFromMillenium({1999, 12, 31, 12}), 0);
    EXPECT_EQ(Common::DaysFromMillenium({1999, 12, 30}), -2);
    EXPECT_EQ(Common::MilleniumTimestampToDate(366), DateTime(2001, 1, 1));
}

TEST_F(CommonTest, DigestsAreOfAscii) {
    EXPECT_EQ(Common::GenerateSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Common::GenerateSHA256("café €"), Common::GenerateSHA256("caf? ?"));
    EXPECT_NE(Common::GetUniqueHYQID("gin"), Common::GetUniqueHYQID("gin"));
}

TEST_F(CommonTest, AnUnknownLocaleHasTheDefaultCultureButItsOwnCountry) {
    Device::SetLocale(Locale::Parse("fr-CA"));
    EXPECT_EQ(Common::GetCurrentCulture().isoCurrencySymbol, "CAD");
    Device::SetLocale(Locale::Parse("fr-SN"));
    EXPECT_EQ(Common::GetCurrentCulture().name, "en-US");
    EXPECT_EQ(Common::CountryTwoLetterISOCode(), "SN");
}

TEST_F(CommonTest, SecureNumbersCoverTheirRangeAndNoMore) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) seen.insert(Common::RNG.Next(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Common::RNG.Next(5, 5), 5);
    EXPECT_THROW(Common::RNG.Next(-1), std::out_of_range);
    EXPECT_THROW(Common::RNG.Next(2, 1), std::out_of_range);
}

TEST_F(CommonTest, ATimeoutLeavesTheTaskRunning) {
    const TaskSource<int> slow;
    const Task<int> limited = Common::TimeoutAfter(slow.GetTask(), TimeSpan::FromSeconds(1));
    limited.Watch();
    Wait(1.1);
    EXPECT_THAT([&] { limited.Result(); }, testing::ThrowsMessage<TimedOut>("The operation has timed out"));
    EXPECT_TRUE(slow.GetTask().IsRunning());
}

enum class Side { None = 0, Left = 1, Top = 2, Right = 4 };

TEST_F(CommonTest, EnumerationsGiveTheirFlagsAndTexts) {
    using namespace ExtensionMethods;
    EXPECT_THAT(FlagToList(static_cast<Side>(5)), testing::ElementsAre(Side::None, Side::Left, Side::Right));
    EXPECT_EQ(GetStringValue(NV_Color::primary), "#8F24CE");
    EXPECT_EQ(GetStringValue(Side::Top), "");
    EXPECT_THROW(GetStringValue(static_cast<Side>(5)), std::invalid_argument);
}

TEST_F(CommonTest, AFadingTextKeepsItsHue) {
    Ref<Text> text;
    Show(Label({.color = Color::Hex(0xFF0000)}).Bind(text));
    TweenExtension::TweenTextAlpha(text, 0, 0.2F);
    text->SetColor(Color::White());
    Wait(0.3);
    EXPECT_EQ(text->GetColor(), Color::Hex(0xFF0000, 0));
}

}  // namespace
