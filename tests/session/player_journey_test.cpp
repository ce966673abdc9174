#include "drive/prepared_game.h"
#include "platform/io/data_folder.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

class PlayerJourneyTest : public SessionTest {
protected:
    /// Without what the table happened to show when it was saved.
    static Json SavedPosition() {
        Json saved = ParseJson(Files::Read(DataFolder::PathOf("LastGameState")));
        saved.at("currentSnapshot").erase("uiState");
        return saved;
    }
};

TEST_F(PlayerJourneyTest, ANewPlayersFirstWinIsCreditedAndKept) {
    Run("until PlayComputer\nwait 1\nexpect GemCount 50");
    for (int match = 0; Count(Statistic::GamesWon) == 0; ++match) {
        ASSERT_LT(match, 8);
        ASSERT_EQ(Gems(), 50) << "a lost match has paid";
        Run("play 1");
    }
    Run("wait 3\nexpect GemCount 60\nrestart\nuntil PlayComputer\nwait 1\nexpect GemCount 60");
    EXPECT_EQ(Count(Statistic::GemsWon), 10);
}

TEST_F(PlayerJourneyTest, AGameLeftInMidRoundIsFoundAsItWasAndTomorrowBringsTheBonus) {
    Run("until PlayComputer\ntap PlayComputer\ntap NewGame\nuntil GamePlay\nwait 15");
    ASSERT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer));
    const Json position = SavedPosition();
    const int gems = Gems();

    Run("tap Menu\ntap MenuHome\ntap PlayComputer\ntap ContinueGame\nuntil GamePlay\nwait 5");
    EXPECT_EQ(SavedPosition(), position);

    Run("restart 1\nuntil GamePlay\ntap btnCollect\nwait 5");
    EXPECT_TRUE(Facade().launchedGame.isContinue);
    EXPECT_EQ(SavedPosition(), position);
    EXPECT_EQ(Count(Statistic::GamesStarted), 1);
    Run(Format("expect GemCount {0}", gems + 20));
}

TEST_F(PlayerJourneyTest, AWonGameThatWasLeftBeforeItsRewardPaysOnReturn) {
    OpenHome();
    const int gems = Gems();
    PreparedGame{.state = RoundState::RoundOver, .totals = {104, 30}}.SaveIn(DataFolder::Root());
    MarkPending(Computer);

    Run("tap PlayComputer\ntap ContinueGame\nuntil GamePlay\nwait 5");
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Count(Statistic::GamesWon), 1);
    Run("restart\nuntil PlayComputer");
    EXPECT_EQ(Gems(), gems + 10);
}

}  // namespace
}  // namespace Norvik
