#include <set>

#include "game/rules.h"
#include "session/online/end_game_state.h"
#include "session/online/online_test.h"

namespace Norvik {
namespace {

class OnlineMatchTest : public OnlineTest {
protected:
    /// By taps and drags, up to the last popup. Answers whether the user has won.
    bool PlayUpTo(int points) {
        Rules::SetWinningScore(points);
        Run("play 1\nwait 1");
        const PlayerScore last = TheDealer().scoreCalculator().ReturnLastScore();
        return last.overallScores.user > last.overallScores.opponent;
    }

    static Dealer& TheDealer() { return Game::Manager().dealer; }
};

TEST_F(OnlineMatchTest, AMatchIsPlayedToItsEndWhichNeedsNeitherTimeNorConnection) {
    Search();
    const bool won = PlayUpTo(60);
    EXPECT_TRUE(Mode().CurrentState().As<OnlineMultipalyerEndGameState>());
    EXPECT_FALSE(Mode().matchmakingMultiplayerUI);

    Run("online off\nwait 20\nabsent btnCancel\nabsent btnOK\nabsent btnClose\nonline on\nwait 4");
    Run("tap TopBar/Menu\ntap MenuHome");
    ExpectOver((won ? Prize : 0) - Fee);
    EXPECT_EQ(Count(Statistic::GamesPlayed), 1);
    EXPECT_EQ(Count(Statistic::GamesAborted), 0);
}

TEST_F(OnlineMatchTest, EachNewGameCostsItsFeeAndOnlyAWinPays) {
    OpenHome();
    SetGems(100);
    OpenIntro();

    // Games of one round, until both have won and both have opened.
    std::set<bool> results;
    std::set<Seat> openers;
    for (int game = 0; results.size() < 2 || openers.size() < 2; ++game) {
        ASSERT_LT(game, 15);
        const int before = Gems();
        Run("tap FindOpponent\nuntil Matchmaking");
        AwaitOpponent();
        Wait(3);
        EXPECT_TRUE(TheDealer().playersMoves().empty()) << "a move was made before play began";
        openers.insert(TheDealer().firstPlayerToken());

        const bool won = PlayUpTo(1);
        results.insert(won);
        EXPECT_EQ(Gems() - before, (won ? Prize : 0) - Fee);
        Tap("NewGame");
    }
    Run("tap OnlineIntro/Close\nwait 1\ntap NewGame\nuntil OnlineIntro");
}

TEST_F(OnlineMatchTest, ADecidedGameIsNotLeftBeforeItIsSettled) {
    BeginPlay();
    Rules::SetWinningScore(1);
    AwaitUsersTurn();
    TheDealer().ResolveTrick(std::nullopt);
    ASSERT_TRUE(TheDealer().scoreCalculator().CheckIfGameEnded());
    Run("tap TopBar/Menu\ntap MenuHome");

    const bool won = PlayUpTo(1);
    EXPECT_EQ(Facade().launchedGame.gameType, GameStartedType::Online);
    Run("tap TopBar/Menu\ntap MenuHome");
    ExpectOver((won ? Prize : 0) - Fee);
    EXPECT_EQ(Count(Statistic::GamesAborted), 0);
}

TEST_F(OnlineMatchTest, TheTimerRestsBetweenTwoRounds) {
    BeginPlay();
    Rules::SetWinningScore(500);
    AwaitUsersTurn();
    TheDealer().ResolveTrick(std::nullopt);
    Wait(TurnSeconds * 3);
    EXPECT_FALSE(Playing().IsTimerStopped());

    Tap("Continue");
    AwaitUsersTurn();
    Run("until PlayerTimer 0\nuntil btnClose 15");
}

}  // namespace
}  // namespace Norvik
