#include "game/match_fixture.h"

namespace {

using testing::ElementsAre;
using PowerUpTest = MatchTest;

const PreparedGame midRound{.user = lowJunk, .opponent = otherJunk, .pile = "QD KD", .stock = "KH KS"};

TEST_F(PowerUpTest, UndoTakesBackTheDiscardAndThenTheDraw) {
    Continue(midRound);
    const std::string beforeDraw = Position();
    TakeDiscard();
    const std::string beforeDiscard = Position();
    Discard("9D");

    Undo();
    EXPECT_EQ(Position(), beforeDiscard);
    EXPECT_EQ(table->uiState, State::throwCard);
    EXPECT_FALSE(InHand("KD")->canBeDiscarded);
    EXPECT_EQ(LastMove().thrownCard, nullptr);

    Continue();
    EXPECT_EQ(Position(), beforeDiscard);
    EXPECT_EQ(table->uiState, State::throwCard);
    EXPECT_FALSE(InHand("KD")->canBeDiscarded);

    Undo();
    EXPECT_EQ(Position(), beforeDraw);
    EXPECT_EQ(table->uiState, State::getCard);
    EXPECT_TRUE(table->topOfPile->canBeDiscarded);

    Undo();
    EXPECT_THAT(session.purchases, ElementsAre("PWR_Undo", "PWR_Undo"));
}

TEST_F(PowerUpTest, UndoReopensTheUpcardOffer) {
    Continue({.user = lowJunk, .opponent = otherJunk, .pile = "KD", .state = RoundState::UpcardOffer});
    const std::string offer = Position();
    Pass();
    Undo();
    EXPECT_EQ(Position(), offer);
    EXPECT_EQ(table->uiState, State::pass);
}

TEST_F(PowerUpTest, HintsAndHistoryArePaidOnceATurn) {
    Continue(midRound);
    for (int turn = 0; turn < 2; ++turn) {
        game->AskForHint();
        game->TrickHistory();
        Draw();
        game->AskForHint();
        game->TrickHistory();
        Discard(User().hand.front());
    }
    EXPECT_THAT(session.purchases, ElementsAre("PWR_Hint", "PWR_PreviousTricks", "PWR_Hint", "PWR_PreviousTricks"));
    EXPECT_EQ(table->hintsShown, 4);
    EXPECT_EQ(table->historiesShown, 4);
}

TEST_F(PowerUpTest, OnePaymentAtATimeAndADeclinedOneChangesNothing) {
    session.paysAtOnce = false;
    Continue(midRound);
    Draw();
    const std::string before = Position();

    game->UndoMove();
    game->UndoMove();
    game->AskForHint();
    std::optional<bool> restart;
    game->TryRestartRound([&](bool isPaid) { restart = isPaid; });
    EXPECT_EQ(restart, false);
    session.answer(false);
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(game->undoForRound, 1);

    game->TryRestartRound([&](bool isPaid) { restart = isPaid; });
    EXPECT_THAT(session.purchases, ElementsAre("PWR_Undo", "PWR_Restart"));

    game.reset();
    session.answer(true);
    EXPECT_EQ(restart, false) << "the table was left before the answer came";
}

TEST_F(PowerUpTest, ReshuffleDealsAnewUntilTheUserHasMoved) {
    Continue({.user = lowJunk, .state = RoundState::UpcardOffer, .opener = Seat::Opponent});
    session.TakeReports();
    session.TakeClock();
    Do(&Game::Reshuffle);
    EXPECT_NE(NotationOf(User().hand), lowJunk);
    EXPECT_THAT(session.TakeClock(), ElementsAre("hold", "Opponent", "hold", "User"));
    EXPECT_THAT(session.TakeReports(), ElementsAre());

    Continue({.state = RoundState::UpcardOffer});
    TakeDiscard();
    game->Reshuffle();
    EXPECT_THAT(session.purchases, ElementsAre("PWR_Reshuffle"));
}

TEST_F(PowerUpTest, RestartReplaysTheRoundFromItsFirstPosition) {
    Continue({.user = "AD 2D 3D 7H 7C 7S JC QC KC 8H",
              .pile = "4D",
              .state = RoundState::UpcardOffer,
              .totals = {10, 20},
              .winningScore = 500});
    const std::string start = Position();
    TakeDiscard();
    Do(&Game::RequestRoundRestart);
    EXPECT_EQ(Position(), start);
    EXPECT_TRUE(table->topOfPile->canBeDiscarded);

    TakeDiscard();
    Knock();
    ASSERT_EQ(TheDealer().lastRound(), 2);
    Do(&Game::RequestRoundRestart);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(TheDealer().lastRound(), 1);
    EXPECT_EQ(table->scoreBar, (PerSeat<int>{10, 20}));
}

TEST_F(PowerUpTest, RestartingADrawnRoundKeepsTheRoundBefore) {
    for (const bool drawn : {true, false}) {
        Continue({.state = RoundState::RoundOver, .totals = {10, 0}, .drawn = drawn});
        Do(&Game::RequestRoundRestart);
        EXPECT_EQ(TheDealer().playerScore(), drawn ? 10 : 0);
    }
}

}  // namespace
