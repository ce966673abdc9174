#include <fmt/format.h>

#include "game/match_fixture.h"

namespace {

using testing::ElementsAre;
using RoundTest = MatchTest;

const PreparedGame upcardOffer{.user = lowJunk, .opponent = otherJunk, .pile = "KD", .state = RoundState::UpcardOffer};

TEST_F(RoundTest, ANewGameIsDealtAndReported) {
    Open(false);
    EXPECT_THAT(session.TakeReports(), ElementsAre("round started 0 0", "new game GT_VsRobot"));
    EXPECT_EQ(&Game::Manager(), game.get());
    Step(2);

    const GameSnapshot deal = TheDealer().TakeSnapshot();
    EXPECT_EQ(deal.state, RoundState::UpcardOffer);
    EXPECT_EQ(table->stockCounter, 31);
    EXPECT_EQ(table->topOfPile, deal.deck.DealtCards().at(20));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Holds(deal.hands[bothSeats[i % 2]], deal.deck.DealtCards()[i]));

    session.onOptionModified.Raise("Music");
    session.onOptionModified.Raise("DoubleTap");
    EXPECT_EQ(table->doubleTapChanges, 1);
}

TEST_F(RoundTest, TheOpponentStartsWithFewMeldedCards) {
    for (const auto [limit, most] : {std::pair(-5, 0), {2, 0}, {3, 3}}) {
        session.remote["RCG_Bot_Max_Meld_Start"] = limit;
        long seen = 0;
        for (int deal = 0; deal < 30; ++deal) {
            Open(false);
            seen = std::max(seen, std::ranges::count_if(Opponent().hand, &Card::IsMelded));
        }
        EXPECT_EQ(seen, most) << limit;
    }
}

TEST_F(RoundTest, AfterBothPassTheOpenerMustDrawFromTheStock) {
    Continue(upcardOffer);
    EXPECT_EQ(table->uiState, State::pass);
    Pass();
    EXPECT_EQ(LastMove().getCardFrom, CardSource::Passed);
    EXPECT_EQ(table->uiState, State::getCard);
    EXPECT_FALSE(TheDealer().CanTakeTableCard());

    Draw();
    Discard("9D");
    EXPECT_TRUE(TheDealer().CanTakeTableCard());
}

TEST_F(RoundTest, TakingTheUpcardEndsTheOffer) {
    PreparedGame offer = upcardOffer;
    offer.pile = "10D";
    Continue(offer);
    Pass();

    EXPECT_EQ(LastMove().getCardFrom, CardSource::DiscardPile);
    EXPECT_EQ(TheDealer().State(), RoundState::Play);
    EXPECT_TRUE(TheDealer().CanTakeTableCard());
    EXPECT_EQ(table->topOfPile, LastMove().thrownCard);
}

TEST_F(RoundTest, KnocksAreScored) {
    const std::string melds = "AD 2D 3D 7H 7C 7S JC QC KC ";
    const std::string theirMelds = "4S 5S 6S 9D 9H 9C ";
    const struct {
        std::string user;
        std::string opponent;
        std::string laidOff;
        PerSeat<int> deadwoods;
        PerSeat<int> scores;
        PerSeat<BonusType> bonus;
    } cases[] = {
        {melds + "8H KS", theirMelds + "4D 5D QH KH", "4D 5D", {8, 20}, {12, 0}, {}},
        {melds + "8H KS", theirMelds + "AH 2H 2C 3C", "", {8, 8}, {0, 25}, {.opponent = BonusType::undercut}},
        {melds + "8H KS", theirMelds + "7D 10C 2C 3C", "10C 7D", {8, 5}, {0, 28}, {.opponent = BonusType::undercut}},
        {melds + "4D KS", theirMelds + "5D 7D 10C AH", "", {0, 23}, {48, 0}, {.user = BonusType::gin}},
        {melds + "4D KS", theirMelds + "2H 3H 4H 5H", "", {0, 0}, {25, 0}, {.user = BonusType::gin}},
        {melds + "4D 5D", theirMelds + "6D AH 2C 3C", "", {0, 12}, {62, 0}, {.user = BonusType::bigGin}},
    };
    for (const auto& round : cases) {
        SCOPED_TRACE(round.user + " against " + round.opponent);
        Continue({.user = round.user, .opponent = round.opponent, .totals = {10, 20}});
        session.TakeReports();
        Knock();

        const PerSeat<int> totals{10 + round.scores.user, 20 + round.scores.opponent};
        EXPECT_EQ(LastScore().deadwoods, round.deadwoods);
        EXPECT_EQ(LastScore().scores, round.scores);
        EXPECT_EQ(LastScore().bonusType, round.bonus);
        EXPECT_EQ(LastScore().overallScores, totals);
        EXPECT_EQ(NotationOf(table->showdown.loanedCards), round.laidOff);
        EXPECT_EQ(table->showdown.hands.user.size(), round.bonus.user == BonusType::bigGin ? 11U : 10U);
        EXPECT_THAT(session.TakeReports(),
                    ElementsAre(fmt::format("round {} 2 {}", round.scores.user > 0 ? "won" : "not won", totals.user)));
    }
}

TEST_F(RoundTest, AStockThatRunsDownEndsTheRound) {
    const std::string melds = "AD 2D 3D 7H 7C 7S JC QC KC ";
    const std::string theirs = "4S 5S 6S 9D 9H 9C 2H 3H 4H ";
    const struct {
        std::string user;
        std::string opponent;
        int points;
    } cases[] = {{melds + "5H", theirs + "QS", 5}, {melds + "4D", theirs + "QS", 60}, {melds + "8H", theirs + "8C", 0}};

    for (const auto& round : cases) {
        Continue({.user = round.user + " KS", .opponent = round.opponent, .stockSize = 2});
        Discard("KS");
        EXPECT_EQ(table->screen, Screen::Melds);
        EXPECT_EQ(table->showdown.knocker, std::nullopt);
        EXPECT_EQ(TheDealer().playerScore(), round.points);
        EXPECT_EQ(TheDealer().IsRoundDrawn(), round.points == 0);
    }

    Continue({.user = melds + "5H KS", .opponent = theirs + "QS", .stockSize = 3});
    Discard("KS");
    EXPECT_EQ(LastMove().playerPlaying, Seat::Opponent);
}

TEST_F(RoundTest, ARoundIsScoredOnceAndTheOtherSeatOpensTheNext) {
    Continue({.user = "AD 2D 3D 4D 5D 7H 7C 7S JC QC KC", .winningScore = 500});
    TheDealer().ResolveTrick(Seat::User);
    EXPECT_EQ(table->uiState, State::AIsTurn);
    Knock();
    EXPECT_EQ(TheDealer().lastRound(), 1);

    Do(&Game::RequestStartNewRound);
    EXPECT_EQ(TheDealer().playersMoves().at(0).playerPlaying, Seat::Opponent);
}

TEST_F(RoundTest, ReachingTheWinningScoreEndsTheGame) {
    for (const int total : {87, 88}) {
        Continue({.user = "AD 2D 3D 7H 7C 7S JC QC KC 8H KS",
                  .opponent = "4S 5S 6S 9D 9H 9C 4D 5D QH KH",
                  .totals = {total, 0}});
        session.TakeClock();
        Knock();
        EXPECT_EQ(TheDealer().scoreCalculator().CheckIfGameEnded(), total == 88);
        EXPECT_EQ(session.TakeClock().back(), total == 88 ? "end" : "hold");
    }

    session.TakeReports();
    TheDealer().GameEnded();
    TheDealer().GameEnded();
    TheDealer().SaveCurrentState();
    EXPECT_THAT(session.TakeReports(), ElementsAre("game won 2 100"));
    EXPECT_EQ(table->screen, Screen::GameOver);
    EXPECT_FALSE(session.isPending);
}

TEST_F(RoundTest, TheSessionHearsOfEachTurnAndMayDelayTheOpponent) {
    const TaskSource<> reaction;
    session.opponentDelay = reaction.GetTask();
    Continue(upcardOffer);
    TheDealer().PlayerPassed();
    Step(50);
    EXPECT_EQ(TheDealer().playersMoves().size(), 1U);

    reaction.SetResult();
    Settle();
    EXPECT_THAT(session.TakeClock(), ElementsAre("User", "hold", "Opponent", "hold", "User"));
}

}  // namespace
