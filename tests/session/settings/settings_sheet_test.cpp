#include <gmock/gmock.h>

#include "game/rules.h"
#include "player/user_data.h"
#include "session/settings/bottom_sheet_game_options.h"
#include "session/settings/option_rows.h"
#include "support/table_test.h"
#include "support/ui_test.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A sheet over options of the test's own.
class OptionRowsTest : public UiTest {
protected:
    template <class Option>
    Option& AddOption(const std::string& name) {
        options.items.push_back(std::make_shared<Option>());
        options.items.back()->name = name;
        return static_cast<Option&>(*options.items.back());
    }

    NV_GameOptionScriptableInteger& AddNumber(const std::string& name, int min, int max, int step, int value) {
        auto& option = AddOption<NV_GameOptionScriptableInteger>(name);
        option.minValue = min;
        option.maxValue = max;
        option.step = step;
        option.defaultValue = value;
        return option;
    }

    NV_BottomSheetGameOptions& Prompt() {
        return Spawn(Dialogs().gameSettingsParent, GameOptionsView)
            ->Prompt("NV_MainMenu_GameSettings", &options,
                     [this](const std::string& name) { reports.push_back(name); });
    }

    NV_GameOptionsScriptable options;
    std::vector<std::string> reports;
};

TEST_F(OptionRowsTest, ASliderStoresEachStepAtOnce) {
    auto& option = AddNumber("Odd", 1, 9, 2, 5);
    Prompt();
    Until("Odd");
    Slider& slider = *Find("Odd/Slider")->Get<Slider>();
    EXPECT_EQ(slider.Max(), 4);
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_THAT(reports, IsEmpty());

    for (const auto& [position, value] : {std::pair{0.0F, 1}, {1.2F, 3}, {2.8F, 7}, {4.0F, 9}}) {
        slider.SetValue(position);
        EXPECT_EQ(option.LoadValue(), value);
        Run(Format("expect Odd/Value {0}", value));
    }
}

TEST_F(OptionRowsTest, ASliderWithoutAStepStandsAtItsStart) {
    AddNumber("Fixed", 3, 9, 0, 7);
    Prompt();
    Run("until Fixed\nexpect Fixed/Value 3");
    EXPECT_EQ(Find("Fixed/Slider")->Get<Slider>()->Value(), 0);
}

TEST_F(OptionRowsTest, AChangeIsReportedOnceWhateverTheLanguageDidAndAgainOnClosing) {
    auto& flag = AddOption<NV_GameOptionScriptableBool>("Flag");
    AddNumber("Untouched", 0, 10, 1, 5);
    Prompt();
    UserData::userLocalization().SetSelectedLanguageIsoCode("de");

    Tap("Flag/Switch");
    EXPECT_TRUE(flag.LoadValue());
    EXPECT_THAT(reports, ElementsAre("Flag"));
    Tap("Settings/Close");
    EXPECT_THAT(reports, ElementsAre("Flag", "Flag"));
}

TEST_F(OptionRowsTest, AListWithoutASelectionSavesNothing) {
    UserLocalization& language = UserData::userLocalization();
    language.SetSelectedLanguageIsoCode("it");
    Prompt().CreateOptionList(language);
    EXPECT_EQ(Find("SelectedLanguage/List")->Get<Dropdown>()->Value(), std::nullopt);

    Tap("Settings/Close");
    EXPECT_EQ(language.LoadValue(), "it");
    EXPECT_THAT(reports, IsEmpty());
}

using SettingsSheetTest = TableTest;

TEST_F(SettingsSheetTest, NotificationsAndTheirTimeReachThePreferences) {
    Run("until Home\ntap Menu\ntap MenuGeneralSettings\nuntil notifEnabled");
    const PushNotificationSettings& stored = UserData::preferences().notificationSettings;
    const bool before = stored.pushNotificationsConsent.value_or(false);

    Run("tap notifEnabled/Switch\ntap notificationPreference/List\ntap Option0\ntap Settings/Close\nwait 1");
    EXPECT_EQ(stored.pushNotificationsConsent, !before);
    EXPECT_EQ(stored.notificationPreference, NotificationPreference::Morning);

    Run("tap Menu\ntap MenuGeneralSettings\nuntil notifEnabled");
    EXPECT_EQ(Object::FindInScene("notifEnabled/Switch")->Get<Toggle>()->IsOn(), !before);
}

TEST_F(SettingsSheetTest, OnlyAnOptionForNewGamesOffersARestart) {
    Continue({.user = "AD 2D 3D 7H 8H 9H JC JS KS 5C"});
    AwaitTurn();
    const std::string hand = UsersHand();

    Run("tap Table/GameSettings\ntap DoubleTap/Switch\ntap Settings/Close\nwait 1\nabsent btnYes");
    EXPECT_TRUE(NorvikAdapter::GetBool("DoubleTap"));

    Run("tap Table/GameSettings\ndrag WinningScore/Slider WinningScore/Value\ntap Settings/Close");
    Run("tap btnNo\nwait 1\nabsent btnYes");
    EXPECT_EQ(UsersHand(), hand);
    EXPECT_EQ(Rules::winningScore(), 100);

    // This time the sheet is closed by its backdrop.
    Run("tap Table/GameSettings\ntap WinningScore/Slider");
    driver.TapAt(Object::FindInScene("Settings/Blocker")->WorldRect().PointAt({0.5, 0.8}));
    Tap("btnYes");
    ASSERT_TRUE(WaitFor([] { return Rules::winningScore() != 100; }));
    EXPECT_EQ(Rules::winningScore(), NorvikAdapter::GetInt("WinningScore"));
    EXPECT_NE(UsersHand(), hand);
}

}  // namespace
}  // namespace Norvik
