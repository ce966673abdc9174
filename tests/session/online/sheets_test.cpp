#include <gmock/gmock.h>

#include "drive/sight.h"
#include "foundation/settings/game_settings.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "session/online/online_test.h"

namespace Norvik {
namespace {

TEST_F(OnlineTest, TheIntroTellsTheTermsAndIsLockedWithoutAConnection) {
    OpenIntro();
    Run("wait 1\nexpect FindOpponent/Price -4\nexpect OnlineIntro 12 seconds");
    const Ref<Button> play = Object::FindInScene("FindOpponent")->Get<Button>();
    Run("online off\nuntil FindOpponent/Lock");
    EXPECT_FALSE(play->IsInteractable());
    Run("online on\nwait 4\nabsent FindOpponent/Lock");
    EXPECT_TRUE(play->IsInteractable());
}

TEST_F(OnlineTest, TooFewGemsStartNothingAndKeepTheIntroOpen) {
    OpenIntro();
    SetGems(Fee - 1);
    Run("tap FindOpponent\nwait 2\nuntil OnlineIntro 0\nabsent Table");
    EXPECT_EQ(Gems(), Fee - 1);
    EXPECT_FALSE(Mode().IsActive());
}

TEST_F(OnlineTest, AFreeGameShowsNoPrice) {
    Config("RCNV_ONLINE_MULTIPLAYER_GEM_COST", "0");
    OpenIntro();
    Run("wait 1\nabsent FindOpponent/Price\nabsent Fee\ntap FindOpponent\nuntil Matchmaking");
    EXPECT_EQ(Gems(), gemsBefore);
}

TEST_F(OnlineTest, AFeeOrATurnOutOfRangeReadsAsItsDefault) {
    const struct {
        const char* fee;
        int turnSeconds;
    } cases[] = {{"-10", 0}, {"1000000000", -30}, {"many", 100000}};
    for (const auto& [fee, turnSeconds] : cases) {
        SCOPED_TRACE(fee);
        Config("RCNV_ONLINE_MULTIPLAYER_GEM_COST", fee);
        Config("RCNV_ONLINE_MULTIPLAYER_CONFIG", ToText(Json{{"TurnDuration", turnSeconds}}));
        Restart();
        OpenIntro();
        Run("wait 1\nexpect FindOpponent/Price -4\nexpect Fee Entry fee: 4 gems\nexpect OnlineIntro 30 seconds");
        Run("tap FindOpponent\nuntil Matchmaking");
        EXPECT_EQ(Gems(), gemsBefore - 4);
    }
}

TEST_F(OnlineTest, WithGemsOffNoPriceIsShown) {
    Config("RCNV_GEMS_ENABLED", "false");
    OpenIntro();
    Run("wait 1\nabsent FindOpponent/Price\nabsent Fee\ntap FindOpponent\nuntil Matchmaking");
    EXPECT_EQ(Gems(), gemsBefore);
    // Nor does the popup that ends the free game tell of a fee.
    Run("online off\nuntil btnOK 15");
    EXPECT_THAT(Sight::TextsIn(*Sight::Find("NV_ConfirmationPopup/Panel/Scroll/Message").at(0).object),
                testing::ElementsAre("You were offline for too long, so the game has ended."));
}

TEST_F(OnlineTest, BehindAPopupTheSearchKeepsItsLookAndLeavesTheTitleInView) {
    for (const DeviceKind device : {DeviceKind::Phone, DeviceKind::Tablet}) {
        SCOPED_TRACE(DeviceProfile::Of(device).model);
        driver.Quit();
        driver.options.app.device = device;
        Search();
        Run("online off\nuntil btnOK 10\nuntil Matchmaking/AdStandIn 1");
        const Rect bar = Sight::Find("TopBar").at(0).area;
        const Rect sheet = Sight::Find("Matchmaking/Panel").at(0).area;
        EXPECT_LE(sheet.max.y, bar.min.y + 0.5F);  // upwards
        Run("online on");
    }
}

TEST_F(OnlineTest, TheNoticeNamesTheOpponentAndCountsDown) {
    Search();
    AwaitOpponent();
    const std::string name = Mode().OpponentProfile()->Name;
    Run("wait 0.5\nexpect Matchmaking/Title " + name + "\nexpect Proceed Starting in 4");
    Run("wait 3\nexpect Proceed Starting in 1\nabsent PlayerTimer");

    Run("wait 1.5\nabsent Matchmaking\nabsent Table/GameSettings\nexpect OpponentName " + name);
    EXPECT_EQ(Game::Manager().gameplayType, GameplayType::GT_FakeOnline);
    EXPECT_EQ(UserData::userStats().GetScreenViewCount("MULTIPLAYER_PLAYER_FOUND"), 1);
}

TEST_F(OnlineTest, AStoreThatAPromotionOpensLiesOverTheSearch) {
    Search();
    NV_CrossPromotionController::OnCrossPromotionFeatureClicked(CrossPromotionFeature::CUSTOMIZE);
    Run("wait 0.5\ntap CustomizationStore/Close\nwait 0.5\ntap Proceed");
    ExpectOver(0);
    EXPECT_EQ(TimesLogged("Active window not found"), 0);
}

TEST_F(OnlineTest, TheSearchRunsOnlyWhileConnected) {
    OpenIntro();
    Tap("FindOpponent");
    Run("online off");
    ASSERT_TRUE(WaitFor([] { return TimesLogged("Player Disconnected...") > 0; }));
    Wait(3.5);
    EXPECT_FALSE(Mode().OpponentProfile());

    Run("until btnOK\nonline on\nuntil PlayerTimer");
    EXPECT_EQ(TimesLogged("Player Disconnected..."), 1);
    EXPECT_EQ(Gems(), gemsBefore - Fee);
}

TEST_F(OnlineTest, EnteringWithoutAConnectionArmsTheTimeOut) {
    Run("until PlayOnline\nonline off\nwait 2");
    gemsBefore = Gems();
    Facade().StartPaidOnlineGame(NV_GameSettings::gameButtons()[Online]);
    Mode().StartOnlineMultiplayerGame(0);
    Run("until btnCancel\nabsent Matchmaking\nuntil btnOK\ntap btnOK");
    EXPECT_EQ(TimesLogged("Start Matchmaking"), 0);
    ExpectOver(0);
}

TEST_F(OnlineTest, PlayBeginsAtOnceWhenTheConnectionReturnsDuringTheNotice) {
    Search();
    AwaitOpponent();
    Run("online off\nwait 1.5\nexpect Proceed Leave\nonline on\nuntil PlayerTimer 4\nwait 5\nabsent Matchmaking");
    EXPECT_EQ(TimesLogged("Matchmaking complete"), 1);
    EXPECT_EQ(TimesLogged("Connection Timeout"), 0);
}

}  // namespace
}  // namespace Norvik
