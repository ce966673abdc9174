#include <bit>

#include "foundation/logging/debug.h"
#include "game/card_mask.h"
#include "game/match_fixture.h"

namespace {

/// Plays legal moves, some sensible and some at random, with power-ups and interruptions in between.
class WholeMatchTest : public MatchTest, public testing::WithParamInterface<int> {
protected:
    void StepOnce() override {
        MatchTest::StepOnce();
        if (!isUndoing && TheDealer().State() != RoundState::Dealing) ExpectWholePack();
    }

    bool OneIn(int times) { return dice.Range(0, times) == 0; }

    void Act() {
        if (OneIn(15)) return LeaveAndComeBack();
        if (table->screen != Screen::None) return FinishRound();
        if (OneIn(150)) return Do(&Game::RequestRoundRestart);
        if (TheDealer().CanReshuffle() && OneIn(5)) return Do(&Game::Reshuffle);
        if (TheDealer().CanUndo() && OneIn(8)) return UndoAndWait();
        if (OneIn(10)) game->AskForHint();

        if (table->uiState == State::pass) return OneIn(3) ? TakeDiscard() : Pass();
        if (table->uiState == State::throwCard) return DiscardOrKnock();
        const bool takes = TheDealer().CanTakeTableCard() && (User().GetDeckOrTableCardHint() || OneIn(6));
        takes ? TakeDiscard() : Draw();
    }

    void DiscardOrKnock() {
        const CardPtr advice = User().ChooseCardToThrowHint();
        if (!advice || (TheDealer().CheckIfPlayerCanKnock(Seat::User) != KnockKind::None && OneIn(2))) return Knock();
        ASSERT_TRUE(advice->canBeDiscarded);
        const CardPtr any = User().hand[dice.Range(0, 11)];
        Discard(any->canBeDiscarded && OneIn(4) ? any : advice);
    }

    /// The hands go back before the piles do.
    void UndoAndWait() {
        isUndoing = true;
        Undo();
        isUndoing = false;
    }

    void LeaveAndComeBack() {
        const bool isAtSavePoint = table->uiState != State::throwCard && table->screen == Screen::None;
        const std::string position = Position();
        const auto lines = TheDealer().scoreCalculator().ReturnAllScores();
        TheDealer().SaveCurrentState();
        session.TakeReports();
        Continue();

        ASSERT_THAT(session.TakeReports(), testing::Contains(testing::StartsWith("game resumed")))
            << Norvik::Debug::Logs().back().Message;
        EXPECT_EQ(TheDealer().scoreCalculator().ReturnAllScores(), lines);
        if (isAtSavePoint) EXPECT_EQ(Position(), position);
    }

    void FinishRound() {
        if (TheDealer().scoreCalculator().CheckIfGameEnded()) return TheDealer().GameEnded();
        Do(OneIn(6) ? &Game::RequestRoundRestart : &Game::RequestStartNewRound);
    }

    void ExpectWholePack() {
        const GameSnapshot now = TheDealer().TakeSnapshot();
        Cards cards = now.deck.remainingCards();
        for (const Cards& more : {now.playedCards, now.hands.user, now.hands.opponent}) {
            cards.insert(cards.end(), more.begin(), more.end());
        }
        // Between the opponent's draw and its discard, the card that it has chosen is in neither hand nor pile.
        const bool isThrowing = now.state == RoundState::Play && TheDealer().HasHistory() &&
                                LastMove().playerPlaying == Seat::Opponent &&
                                LastMove().getCardFrom != CardSource::Passed && !LastMove().thrownCard;
        ASSERT_EQ(std::popcount(MaskOf(cards)), std::ssize(cards));
        ASSERT_TRUE(cards.size() == 52 || (isThrowing && cards.size() == 51)) << Position();
    }

    void ExpectSoundRecords() {
        PerSeat<int> sums;
        for (const PlayerScore& line : TheDealer().scoreCalculator().ReturnAllScores()) {
            for (const Seat seat : bothSeats) sums[seat] += line.scores[seat];
            ASSERT_EQ(line.overallScores, sums);
        }
        for (const Move& move : TheDealer().playersMoves()) {
            if (move.getCardFrom == CardSource::DiscardPile) ASSERT_NE(move.thrownCard, move.tableCard);
        }
        ASSERT_EQ(table->topOfPile, TheDealer().LastPlayedCard());
        ASSERT_EQ(table->stockCounter, TheDealer().StockSize());
    }

    RandomGenerator dice{static_cast<std::uint64_t>(GetParam())};
    bool isUndoing = false;
};

TEST_P(WholeMatchTest, EndsWithEveryCardAndPointAccountedFor) {
    Random::Seed(GetParam() + 1000);
    session.level = GetParam() % 5;
    StartNewGame();
    for (int action = 0; table->screen != Screen::GameOver; ++action) {
        ASSERT_LT(action, 5000) << "the match does not end";
        Act();
        ExpectWholePack();
        ExpectSoundRecords();
        if (HasFailure()) return;
    }
    EXPECT_GE(std::max(LastScore().overallScores.user, LastScore().overallScores.opponent), 100);
    EXPECT_FALSE(session.isPending);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatchTest, testing::Range(0, 6));

}  // namespace
