#include "player/user_data.h"
#include "session/settings/bottom_sheet_game_options.h"
#include "session/settings/game_settings_tab.h"
#include "session/settings/settings_tab.h"
#include "support/tabbed_sheet_test.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {
namespace {

class SettingsTabsTest : public TabbedSheetTest {
protected:
    void SetUp() override {
        TabbedSheetTest::SetUp();
        OpenTabs("NV_MainMenu_GeneralSettings", SettingsTabView, GameSettingsTabView);
    }

    void CloseWithName(std::string_view name) {
        Find<TextInput>("Tabs/DisplayName").SetText(name);
        CloseTabs();
    }

    static const std::string& StoredName() { return UserData::preferences().displayNameV2; }
};

TEST_P(SettingsTabsTest, TheLanguageAndTheNameAreSavedOnClosing) {
    Shot("settings-tab");
    Run("expect Language en\ntap Language\nexpect Option0 de\ntap Option0");
    EXPECT_EQ(UserData::userLocalization().selectedLanguageIsoCode(), "en");

    CloseWithName("Robin");
    EXPECT_FALSE(tabs->IsOpen());
    EXPECT_EQ(UserData::userLocalization().selectedLanguageIsoCode(), "de");
    EXPECT_EQ(StoredName(), "Robin");

    ShowTabs();
    Run("expect DisplayName Robin\nexpect cards Karten");
    Shot("settings-tab-de");
}

TEST_P(SettingsTabsTest, ATakenNameMayBeTriedAgainOrGivenUp) {
    CloseWithName("Marlowe");
    Run("expect Message Name already taken\ntap btnRetry\nwait 1");
    EXPECT_TRUE(tabs->IsOpen());

    CloseTabs();
    Run("tap btnCancel\nwait 1");
    EXPECT_FALSE(tabs->IsOpen());
    EXPECT_EQ(StoredName(), "You");
}

TEST_P(SettingsTabsTest, OnlyANewNameNeedsTheBackEnd) {
    Run("service playfab error");
    for (const char* name : {"", "You"}) {
        CloseWithName(name);
        Run("absent btnOK");
        EXPECT_FALSE(tabs->IsOpen());
        ShowTabs();
    }

    CloseWithName("Robin");
    Run("expect Title Something went wrong\ntap btnOK");
    EXPECT_FALSE(tabs->IsOpen());
    EXPECT_EQ(StoredName(), "You");
}

TEST_P(SettingsTabsTest, ASkinRowStepsThroughTheVariantsOnTheDevice) {
    Run("absent avatars");  // its second variant is still in the cloud
    const auto& previous = Find<Button>("Tabs/backgrounds/Previous");
    const auto& next = Find<Button>("Tabs/backgrounds/Next");
    EXPECT_FALSE(previous.IsInteractable());
    const auto& sample = *Object::FindInScene("Tabs/backgrounds")->GetInChildren<ImageAB>()->imgReference();
    const SpritePtr green = sample.GetSprite();

    Run("tap backgrounds/Next\ntap cards/Next\nwait 1");
    EXPECT_TRUE(previous.IsInteractable());
    EXPECT_FALSE(next.IsInteractable());
    EXPECT_NE(sample.GetSprite(), green);
    Shot("settings-tab-skins");

    Run("restart\nuntil Home");
    EXPECT_EQ(AssetBundleManager::GetAssetBundleCurrentTheme("backgrounds"), "Ocean");
}

TEST_P(SettingsTabsTest, TheGameTabHasASheetForEachShow) {
    auto& tab = *tabs->GetObject().GetInChildren<GameSettingsTab>();
    const auto first = tab.gameSettingsInstance;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->bottomSheet->IsOpen());

    CloseTabs();
    EXPECT_FALSE(first);
    ShowTabs();
    EXPECT_TRUE(tab.gameSettingsInstance);
}

INSTANTIATE_TEST_SUITE_P(, SettingsTabsTest, BothDevices, DeviceName);

}  // namespace
}  // namespace Norvik
