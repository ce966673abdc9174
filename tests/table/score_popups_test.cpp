/*
 * Plays short scenes on a table continued from a prepared game and checks the score sheet, the
 * restart sheet and the popups that end a round or a game. A test prepares the position with
 * Continue, then acts through scripts of taps, waits and expectations. AwaitTurn stands where the
 * table must be ready for the user's move before the next step.
 */
#include "table/round_end_fixture.h"
#include "table/scores/ui_end_round_score_popup.h"
#include "table/scores/ui_restart_popup.h"

namespace {

constexpr auto RestartByVideo = R"(config RCNV_CHEATS_REWARDEDVIDEO ["PWR_Restart"])";

using ScorePopUpsTest = RoundEndFixture;
INSTANTIATE_TEST_SUITE_P(, ScorePopUpsTest, BothDevices, DeviceName);

TEST_P(ScorePopUpsTest, TheSheetPagesThroughTheRoundsAndReopensAtTheLast) {
    Continue(KnockWithLayOffs());
    Run("tap Knock\n until EndOfRound\n wait 0.5\n tap EndOfRound/Continue");
    AwaitTurn();

    Tap("Scores");
    Await("ScoreSheet", "score-sheet");
    Run("expect ScoreSheet/Title Round 2\n expect WinningScore 100");
    EXPECT_FALSE(IsEnabled("Next"));
    Run("tap Previous\n expect ScoreSheet/Title Round 1");
    ExpectLine("Total", "Total", {42, 27});
    EXPECT_FALSE(IsEnabled("Previous"));
    // The sheet was left on page 1, so 2/2 shows that opening it again goes to the last round.
    Run("tap Expand\n wait 1\n absent ScoreSheet\n tap Scores\n wait 0.5\n expect Pages 2/2");
}

TEST_P(ScorePopUpsTest, TheSheetShowsZerosBeforeAnyScore) {
    Continue(KnockWithLayOffs({}));
    Run("tap Scores\n wait 0.5\n expect ScoreSheet/Title Round 1");
    ExpectLine("Total", "Total", {0, 0});
    // With a single page both buttons must be off; either one enabled fails this.
    EXPECT_FALSE(IsEnabled("Previous") || IsEnabled("Next"));
}

TEST_P(ScorePopUpsTest, AGameLeftAtARoundsEndContinuesAtItsScore) {
    Continue({.state = RoundState::RoundOver, .totals = {42, 27}});
    Await("EndOfRound", "continued-at-score");
    ExpectLine("Total", "Total", {42, 27});
    Tap("EndOfRound/Continue");
    AwaitTurn();
    Run("expect UserScore 42\n expect OpponentScore 27");
}

TEST_P(ScorePopUpsTest, RestartingALostRoundTakesItsScoreBack) {
    Continue(Undercut());
    // The undercut gives the opponent 28 points, 27 to 55, which the restart must take back.
    Run("tap Knock\n until EndOfRound\n wait 0.5\n expect OpponentScore 55\n tap RestartRound");
    AwaitTurn();
    Run("expect OpponentScore 27\n expect GemCount 45");
}

TEST_P(ScorePopUpsTest, TheRestartSheetActsOnceItHasGone) {
    Continue(KnockWithLayOffs());
    Tap("Restart");
    Await("RestartSheet", "restart-sheet");
    Tap("RestartRound");
    // Right after the tap the sheet is still up and the old round still waits for a move; the
    // restart follows once the sheet has closed.
    EXPECT_TRUE(IsShown("RestartSheet") && Table().AwaitsMove());
    Wait(1);
    AwaitTurn();
    EXPECT_EQ(TheDealer().State(), RoundState::UpcardOffer);
    Run("expect GemCount 45\n expect UserScore 42\n tap Restart\n wait 0.5\n tap RestartSheet/NewGame\n wait 5");
    EXPECT_EQ(TheDealer().lastRound(), 0);
}

TEST_P(ScorePopUpsTest, NoButtonActsWhileTheRestartIsBeingPaid) {
    Run(RestartByVideo);
    Continue(Undercut());
    Run("tap Restart\n wait 0.5\n tap RestartRound\n until TestVideo");
    // Calls the handlers directly while the video runs. The sheet must still be open after the
    // video is closed.
    Table().restartPopUp->OnClickNewGame();
    Table().restartPopUp->OnCloseClicked();
    Run("wait 1\n tap CloseAd\n wait 1");
    ASSERT_TRUE(Table().restartPopUp->IsOpen());

    Run("tap RestartSheet/Close\n wait 0.5\n tap Knock\n until EndOfRound\n wait 0.5\n tap RestartRound\n until "
        "TestVideo");
    UIEndRoundScorePopUp& popup = *Table().endOfRoundScorePopUp;
    popup.OnClickRestart();
    popup.OnClickContinue();
    popup.OnClickNewGame();
    EXPECT_TRUE(popup.IsOpen());
    AwaitTurn();
    Run("expect OpponentScore 27");
}

TEST_P(ScorePopUpsTest, ALostGameOffersANewOneAndLeavesHomeInReach) {
    // The undercut's 28 points bring the opponent from 90 to 118, past the winning score of 100.
    Continue(Undercut({42, 90}));
    Run("tap Knock\n until LoseAnimation/Title\n expect LoseAnimation/Title Game lost");
    Await("EndOfGame", "game-lost");
    Run("expect EndOfGame/Title You lost\n absent Diamond\n absent Continue\n absent RestartRound\n expect GemCount "
        "50\n"
        "tap TopBar/Menu\n wait 0.5\n tap MenuHome\n until Home");
}

}  // namespace
