#include "foundation/online/online_manager.h"
#include "session/online/online_test.h"

namespace Norvik {
namespace {

enum class Moment { Searching, Found, UsersTurn };

struct Ending {
    const char* name;
    Moment moment;
    const char* script;
    bool isRefunded;
};

constexpr Ending Endings[] = {
    {"Cancelled", Moment::Searching, "tap Proceed", true},
    {"SheetClosed", Moment::Searching, "tap Matchmaking/Close", true},
    {"LeftWhileDisconnected", Moment::Searching, "online off\nwait 2\nexpect Proceed Leave\ntap Proceed", true},
    {"SearchTimedOut", Moment::Searching, "online off\nuntil btnOK\ntap btnOK", true},
    {"NoticeTimedOut", Moment::Found, "online off\nuntil btnOK\nabsent PlayerTimer\ntap btnOK", false},
    {"TurnExpired", Moment::UsersTurn, "until btnClose\nexpect Title Time’s up\ntap btnClose", false},
    {"GaveUpReconnecting", Moment::UsersTurn, "online off\ntap btnCancel", false},
    {"TimedOut", Moment::UsersTurn, "online off\nuntil btnOK\nonline on\nwait 4\ntap btnOK", false},
    {"Home", Moment::UsersTurn, "tap TopBar/Menu\ntap MenuHome\ntap btnContinue", false},
    {"TimedOutOverTheHomeQuestion", Moment::UsersTurn,
     "tap TopBar/Menu\ntap MenuHome\nonline off\nuntil btnOK\ntap btnOK", false},
};

class OnlineEndingTest : public OnlineTest, public testing::WithParamInterface<Ending> {};

TEST_P(OnlineEndingTest, SettlesTheFeeOnceAndLeavesNothingBehind) {
    const Ending& ending = GetParam();
    Search();
    EXPECT_EQ(Gems(), gemsBefore - Fee);
    if (ending.moment != Moment::Searching) AwaitOpponent();
    if (ending.moment == Moment::UsersTurn) Until("PlayerTimer"), AwaitUsersTurn();

    Run(ending.script);
    ExpectOver(ending.isRefunded ? 0 : -Fee);
    EXPECT_EQ(Count(Statistic::GemsRefund), ending.isRefunded ? Fee : 0);
    EXPECT_EQ(Count(Statistic::GamesAborted), ending.isRefunded ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Online, OnlineEndingTest, testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTest, AnOpponentWhoRunsOutOfTimeForfeitsThePrize) {
    Configure(TurnSeconds * 2);
    BeginPlay();
    HandTurnOver();
    Run("until btnClose\nexpect Message " + Mode().OpponentProfile()->Name + "\nexpect Message 20");
    Wait(TurnSeconds * 2);
    EXPECT_EQ(Mode().SideToMove(), Side::Opponent) << "the opponent moved after all";
    Run("tap btnClose\nuntil Continue\nwait 2\ntap Continue");
    ExpectOver(Prize - Fee);
}

TEST_F(OnlineTest, AFailedProfileReadRefundsTheFee) {
    OpenIntro();
    Run("service firestore error\ntap FindOpponent\nuntil Matchmaking");
    ExpectOver(0);
}

TEST_F(OnlineTest, NothingIsRefundedWhereNothingWasCharged) {
    Config("RCNV_GEMS_ENABLED", "false");
    Search();
    Tap("Proceed");
    ExpectOver(0);
}

TEST_F(OnlineTest, AGameIsNotContinuedAfterARestart) {
    BeginPlay();
    HandTurnOver();
    Restart();
    ExpectOver(-Fee);
}

TEST_F(OnlineTest, AnotherLaunchEndsTheModeAndItsTimer) {
    BeginPlay();
    Facade().ForceStartNewGameDefaultGameMode();
    Wait(TurnSeconds + 5);
    EXPECT_FALSE(Mode().IsActive());
    EXPECT_EQ(Game::Manager().gameplayType, GameplayType::GT_VsRobot);
    EXPECT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer));
    Run("until Table/GameSettings\nabsent PlayerTimer\nabsent btnClose");
}

/// As leaving it by Home does: the first match is forfeited, and its fee kept, before the second begins.
TEST_F(OnlineTest, ANewMatchPaidForInMidMatchEndsTheOneUnderWay) {
    BeginPlay();
    AwaitUsersTurn();
    Run("tap Restart\ntap RestartSheet/NewGame\ntap FindOpponent\nuntil Matchmaking");
    EXPECT_EQ(Count(Statistic::GamesAborted), 1);
    EXPECT_EQ(Gems(), gemsBefore - 2 * Fee);
    Until("PlayerTimer");
    EXPECT_EQ(Count(Statistic::GamesStarted), 2);
    EXPECT_EQ(Count(Statistic::GamesUnfinished), 0);
}

TEST_F(OnlineTest, AStateThatWasLeftHeedsTheConnectionNoMore) {
    Search();
    const long losses = TimesLogged("Player Disconnected...");
    Mode().ClearState();
    NV_OnlineManager::instance().Disconnected.Raise();  // in the frame in which the state was left
    Wait(15);                                           // longer than the time-out of a lost connection
    EXPECT_EQ(TimesLogged("Player Disconnected..."), losses);
    EXPECT_EQ(TimesLogged("Connection Timeout"), 0);
    Run("absent btnCancel\nabsent btnOK");
}

TEST_F(OnlineTest, TheAbortQuestionActsOnlyOnContinue) {
    BeginPlay();
    int aborts = 0;
    for (const char* answer : {"btnCancel", "btnContinue"}) {
        EXPECT_TRUE(Mode().IsActive());
        Mode().RequestAbortGame([&] { ++aborts; });
        Tap(answer);
        Wait(0.5);
    }
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(Mode().IsActive());
}

}  // namespace
}  // namespace Norvik
