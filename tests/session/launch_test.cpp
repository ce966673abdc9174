#include "foundation/settings/game_settings.h"
#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

class LaunchTest : public SessionTest {
protected:
    void SetUp() override { OpenHome(); }

    static const MainMenuGameButton& Mode(int index) {
        return NV_GameSettings::gameButtons().at(static_cast<std::size_t>(index));
    }
    static bool IsPlaying() { return StateManager::instance().IsIn<GameplayState>(); }
};

TEST_F(LaunchTest, OnlyAFlagOfOneIsPendingAndAnOnlineGameNeverIsInProgress) {
    EXPECT_EQ(NorvikAdapter::GetGameModePendingAlias(3), "GameModePending_3");
    MarkPending(Computer, 2);
    MarkPending(Online);
    EXPECT_FALSE(Facade().ContinueFirstGameModeInProgress());
    EXPECT_FALSE(IsPlaying());

    MarkPending(Computer);
    Facade().launchedGame = {false, GameStartedType::Online, Online, "earlier"};
    EXPECT_TRUE(Facade().ContinueFirstGameModeInProgress());
    EXPECT_EQ(Facade().launchedGame, (LaunchedGameInfo{true, GameStartedType::VsRobot, Computer, ""}));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LaunchTest, WithoutAPromptOnlyAPendingModeIsContinued) {
    Facade().ForceContinueOrStartDefaultGameMode();
    EXPECT_EQ(Facade().launchedGame, (LaunchedGameInfo{false, GameStartedType::VsRobot, Computer, ""}));

    MarkPending(Computer);
    Facade().ForceContinueOrStartDefaultGameMode();
    EXPECT_TRUE(Facade().launchedGame.isContinue);
    EXPECT_EQ(Count(Statistic::GamesAborted), 0);
}

TEST_F(LaunchTest, ANewGameAbortsOnlyAPendingOne) {
    const MainMenuGameButton copy = Mode(Computer);
    Facade().OnRequestToContinueGameResult(false, copy);
    EXPECT_EQ(Facade().launchedGame.gameModeIndex, Computer);
    EXPECT_EQ(Count(Statistic::GamesAborted), 0);

    MarkPending(Computer);
    Facade().OnRequestToContinueGameResult(false, copy);
    EXPECT_EQ(Count(Statistic::GamesAborted), 1);
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Computer));
}

TEST_F(LaunchTest, ThePromptOffersToContinueOnlyWhatIsPending) {
    Run("tap PlayComputer\nuntil NewGame\nabsent ContinueGame\ntap Close\nwait 1");
    MarkPending(Computer);
    Run("tap PlayComputer\ntap ContinueGame");
    EXPECT_TRUE(Facade().launchedGame.isContinue);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LaunchTest, ASaveBelongsToOneModeAlone) {
    MarkPending(Online);
    Facade().launchedGame = {false, GameStartedType::VsRobot, Computer, ""};
    Facade().GameStateSaved();
    EXPECT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer));
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Online));

    Facade().launchedGame = {false, GameStartedType::Online, Online, ""};
    Facade().GameStateSaved();
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Computer));
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Online));
}

TEST_F(LaunchTest, NoOnlineGameStartsUnpaid) {
    Facade().launchedGame = {false, GameStartedType::Online, Online, ""};
    Facade().StartNewGameWithCurrentMode();
    Facade().StartNewGameWithModeFromButton(Mode(Online));
    Facade().StartOrContinueModeFromButton(Mode(Online), false);
    EXPECT_FALSE(IsPlaying());

    Facade().StartPaidOnlineGame(Mode(Online));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LaunchTest, AnAbortedGameStaysPendingAndACompletedOneDoesNot) {
    Facade().launchedGame = {false, GameStartedType::VsRobot, Computer, ""};
    Facade().GameStateSaved();
    Facade().OnGameAborted("GT_VsRobot", 1, 20);
    EXPECT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer));
    Facade().OnGameCompleted("GT_VsRobot", 4, 104, 0, true);
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Computer));
    EXPECT_EQ(Count(Statistic::GamesWon), 1);
}

}  // namespace
}  // namespace Norvik
