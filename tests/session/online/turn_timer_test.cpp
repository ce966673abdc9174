#include "platform/widgets/stage.h"
#include "session/online/multiplayer_nav_bar.h"
#include "session/online/online_test.h"

namespace Norvik {
namespace {

class TurnTimerTest : public OnlineTest {
protected:
    void BeginUsersTurn() {
        BeginPlay();
        AwaitUsersTurn();
    }

    static void SpendInBackground(double seconds) {
        Stage::Pause(true);
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Stage::Pause(false);
    }

    static NV_MultiplayerNavBar& Bars() { return *Mode().matchmakingMultiplayerUI->Get<NV_MultiplayerNavBar>(); }
};

TEST_F(TurnTimerTest, EachTurnHasItsOwnTimeAndBar) {
    Configure(3);
    BeginUsersTurn();
    Wait(Playing().SecondsLeft() - TurnSeconds / 2.0);
    EXPECT_NEAR(Bars().playerTimerProgressBar->FillAmount(), 0.5, 0.01);
    EXPECT_EQ(Bars().opponentTimerProgressBar->FillAmount(), 1);

    HandTurnOver();
    Wait(2.4);
    EXPECT_EQ(Bars().playerTimerProgressBar->FillAmount(), 1);
    EXPECT_NEAR(Bars().opponentTimerProgressBar->FillAmount(), 0.8, 0.01);

    AwaitUsersTurn();
    EXPECT_GT(Playing().SecondsLeft(), TurnSeconds - 1);
}

TEST_F(TurnTimerTest, AMoveMadeInTheLastMomentCounts) {
    const auto atTheLastMoment = [&](const std::string& control) {
        Wait(Playing().SecondsLeft() - 0.3);
        Tap(control);
        AwaitUsersTurn();
        ASSERT_FALSE(Playing().IsTimerStopped()) << control;
    };
    BeginUsersTurn();
    if (OnScreen("Pass")) atTheLastMoment("Pass");
    Tap("Stock");
    AwaitUsersTurn();
    atTheLastMoment("Hand/" + NotationOf(*Game::Manager().dealer.ReturnPlayer(Seat::User).hand.back()));
}

TEST_F(TurnTimerTest, TimeInTheBackgroundCountsAgainstTheUserAlone) {
    BeginPlay();
    HandTurnOver();
    SpendInBackground(60);
    AwaitUsersTurn();
    Run("absent btnClose");

    SpendInBackground(60);
    Run("until btnClose 0.5\nexpect Title Time’s up");
}

TEST_F(TurnTimerTest, AnOpenWindowPutsOffTheNoticeOfExpiry) {
    BeginUsersTurn();
    Tap("TopBar/Menu");
    Wait(TurnSeconds);
    EXPECT_TRUE(Playing().IsTimerStopped());
    Run("absent btnClose");

    NV_AbstractShowable::activeWindows->back()->Hide();
    Run("until btnClose 0.5\nexpect Title Time’s up");
}

TEST_F(TurnTimerTest, ItRunsOnUnderTheHomeQuestion) {
    BeginUsersTurn();
    Run("tap TopBar/Menu\ntap MenuHome\nwait 15\nabsent btnClose\ntap btnCancel\nuntil btnClose 0.5");
}

TEST_F(TurnTimerTest, AFullScreenAdHoldsIt) {
    BeginUsersTurn();
    const double before = Playing().SecondsLeft();
    const Task<bool> video = NV_AdController::instance().RequestRewardedVideo("pack", "test", 0, "RW1");
    Run("until TestVideo\nwait 2");
    SpendInBackground(60);
    ASSERT_TRUE(WaitFor([&] { return video.IsDone(); }));
    EXPECT_NEAR(Playing().SecondsLeft(), before, 0.5);
    Wait(2);
    EXPECT_NEAR(Playing().SecondsLeft(), before - 2, 0.5);
}

TEST_F(TurnTimerTest, AReshuffleHoldsItUntilTheNextTurn) {
    BeginUsersTurn();
    const double before = Playing().SecondsLeft();
    Game::Manager().dealer.Reshuffle();
    Wait(1);
    EXPECT_EQ(Playing().SecondsLeft(), before);
    AwaitUsersTurn();
    EXPECT_FALSE(Playing().IsTimerHeld());
}

TEST_F(TurnTimerTest, AHeldTimerStillHeedsTheConnection) {
    BeginUsersTurn();
    Mode().HoldTurnTimer();
    Run("wait 15\nabsent btnClose\nonline off\nuntil btnCancel 2\nonline on\nwait 6\nabsent btnCancel\nabsent btnOK");
    Run("online off\nuntil btnOK");
}

TEST_F(TurnTimerTest, TheOpponentWaitsForTheConnection) {
    Configure(2);
    BeginPlay();
    HandTurnOver();
    const auto moves = [] { return Game::Manager().dealer.playersMoves().size(); };
    const std::size_t before = moves();
    Run("online off\nuntil btnCancel 2\nwait 1.5\nonline on\nwait 0.8");
    EXPECT_EQ(moves(), before);
    AwaitUsersTurn();
    EXPECT_GT(moves(), before);
}

}  // namespace
}  // namespace Norvik
