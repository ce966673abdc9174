#include "foundation/states/scene_controller.h"
#include "session/home/main_menu_controller.h"
#include "session/menu/top_menu_bar.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

class HomeTest : public SessionTest {
protected:
    void Order(const std::vector<NV_MenuButtonEntry>& entries) { Config("RCNV_HOME_BTNS_ORDER", ToText(entries)); }
    static MainMenuController& Home() { return *Object::FindInScene("HomeScreen")->Get<MainMenuController>(); }
};

using enum NV_MainMenu_ButtonType;

TEST(HomeSpacing, SharesTheRoomUntilItRunsOut) {
    const HomeSpacing roomy = HomeSpacing::For(702, 2);
    EXPECT_EQ(roomy.logoHeight, 175);
    EXPECT_EQ(roomy.gap, 80);
    EXPECT_EQ(roomy.padding, 160);
    EXPECT_TRUE(roomy.fits);

    const HomeSpacing tight = HomeSpacing::For(360, 3);
    EXPECT_EQ(tight.gap, 22);
    EXPECT_EQ(tight.padding, 22);
    EXPECT_TRUE(tight.fits);
    EXPECT_FALSE(HomeSpacing::For(356, 3).fits);
}

TEST_F(HomeTest, BadEntriesAreSkippedAndTheRestIsBuilt) {
    Order(
        {{GameButton, "9"}, {PromoButton, "Rate"}, {GameButton, " 0 "}, {GameButton, "x"}, {MenuButton, "Challenges"}});
    OpenHome();
    EXPECT_EQ(Home().buttonsList.size(), 2U);
    Tap("Challenges");
    EXPECT_EQ(TimesLogged("NV_MainMenu_MenuButton_Type.Challenges"), 1);
}

TEST_F(HomeTest, AnUnreadableOrderGivesWayToTheSettings) {
    for (const char* text : {"", "null", "[{]", "[]", R"([{"alias": "9"}])", "{\"alias\": 1}"}) {
        Config("RCNV_HOME_BTNS_ORDER", text);
        Restart();
        OpenHome();
        EXPECT_EQ(Home().buttonsList.size(), 6U) << text;
    }
}

TEST_F(HomeTest, TooManyButtonsScrollWithTheShortcuts) {
    std::vector<NV_MenuButtonEntry> entries(6, {GameButton, "0"});
    entries.push_back({MenuButton, "Statistics"});
    Order(entries);
    OpenHome();
    Run("until ScrollHint\nabsent Statistics\nscroll Modes 600\nuntil Statistics\nwait 1\nabsent ScrollHint");
}

TEST_F(HomeTest, OnlinePlayIsLockedWithoutAConnection) {
    OpenHome();
    const Ref<Button> play = Object::FindInScene("PlayOnline")->Get<Button>();
    EXPECT_TRUE(play->IsInteractable());
    Run("online off\nuntil PlayOnline/Lock");
    EXPECT_FALSE(play->IsInteractable());
    Run("online on\nwait 4\nabsent PlayOnline/Lock");
    EXPECT_TRUE(play->IsInteractable());
}

TEST_F(HomeTest, TheHomeItemRunsTheScenesListenerOnly) {
    OpenHome();
    int calls = 0;
    TopMenuBar::instance()->SetHomeButtonListener([&] { ++calls; });
    Run("tap Menu\ntap MenuHome\nwait 1\nabsent SideMenu\ntap Menu\nwait 1\ntap MenuBackdrop\nwait 1\nabsent SideMenu");

    Run("tap PlayComputer\ntap NewGame\nuntil GamePlay\nwait 2");
    TopMenuBar::instance()->SetHomeButtonListener([&] { ++calls; });
    Run("tap Menu\ntap MenuHome\nwait 1");
    EXPECT_EQ(calls, 1);
    SceneController::OnSceneChangeRequest->Raise(GameScene::Home);
    Run("tap Menu\ntap MenuHome");
    EXPECT_EQ(calls, 1);
}

TEST_F(HomeTest, TheBarSuitsTheScene) {
    OpenHome();
    TopMenuBar& bar = *TopMenuBar::instance();
    const std::tuple<GameScene, bool, bool> cases[] = {{GameScene::LoadingScreen, false, false},
                                                       {GameScene::GameplayTutorial, true, false},
                                                       {GameScene::GamePlay, true, true}};
    for (const auto& [scene, shown, withControls] : cases) {
        bar.OnSceneChanged(scene);
        Wait(0.1);
        EXPECT_EQ(OnScreen("TopBar"), shown) << NameOf(scene);
        EXPECT_EQ(OnScreen("Menu"), withControls) << NameOf(scene);
        EXPECT_EQ(OnScreen("Gems"), withControls) << NameOf(scene);
    }
}

}  // namespace
}  // namespace Norvik
