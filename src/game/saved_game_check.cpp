/*
 * Tests whether the parts of a saved game agree, and throws `SavedGameError` at the first that
 * does not. The current snapshot's deck supplies the pack, and the cards of the moves and of the
 * other positions must be the very same objects, not merely equal ones. Scores and moves are
 * checked first, then the current position, then the undo positions, whose move counts are used as
 * indexes into the move list.
 */
#include <algorithm>
#include <bit>
#include <set>
#include <utility>

#include "game/card_mask.h"
#include "game/rules.h"
#include "game/saved_game.h"
#include "platform/core/enum_names.h"

namespace {

using Enumerations::eGameFlowState;

/// Far beyond any game, and far enough from overflow to go on counting.
constexpr int largestNumber = 100'000'000;

// The condition is worked out before the call. A test that guards an index or a dereference must
// therefore stand earlier in the same `&&` chain, or in an earlier `Require`.
void Require(bool holds, const char* otherwise) {
    if (!holds) throw SavedGameError(otherwise);
}

// Both ends are included. The `std::cmp_` functions compare signed with unsigned by value, so -1
// stays below a size of 0 instead of turning into a huge number.
bool InRange(auto value, auto least, auto most) {
    return std::cmp_greater_equal(value, least) && std::cmp_less_equal(value, most);
}

// Duplicates are kept, so that the size of the result can give them away.
Cards Joined(std::initializer_list<Cards> lists) {
    Cards cards;
    for (const Cards& list : lists) cards.insert(cards.end(), list.begin(), list.end());
    return cards;
}

// A pass ends a turn without a discard, so a missing card alone does not mean that the move is
// unfinished.
bool IsComplete(const Move& move) {
    return move.thrownCard || move.getCardFrom == CardSource::Passed;
}

void CheckScores(const ScoreCalculator& scores) {
    for (const PlayerScore& line : scores.ReturnAllScores()) {
        for (const Seat seat : bothSeats) {
            Require(IsDefined(line.bonusType[seat]), "a bonus is of no known kind");
            for (const int points :
                 {line.scores[seat], line.deadwoods[seat], line.bonusScores[seat], line.overallScores[seat]}) {
                Require(InRange(points, 0, largestNumber), "a score is out of range");
            }
        }
    }
}

/// Holds every position and move against the one pack that the round is played with.
class Checker {
public:
    explicit Checker(const CurrentGameState& game) : game(game), moves(game.playerMoves) {
        const Deck& deck = game.currentSnapshot.deck;
        const Cards cards = Joined({deck.remainingCards(), deck.DealtCards()});
        // Both counts are needed: 53 entries with one card repeated would still show 52 distinct
        // cards, and 52 entries with a repeat would show only 51.
        Require(std::popcount(MaskOf(cards)) == Deck::number_of_cards && cards.size() == Deck::number_of_cards,
                "the deck does not hold 52 distinct cards");
        pack.insert(cards.begin(), cards.end());
    }

    void Check() const {
        Require(InRange(game.undoForRound, -largestNumber, largestNumber), "the undo count is out of range");
        CheckScores(game.scoreCalculator);
        CheckMoves();
        CheckCurrentPosition(game.currentSnapshot);

        const RoundSnapshots& slots = game.snapshots;
        // Must come before the dereference below. The other three slots may be empty and are
        // checked only when filled.
        Require(slots.roundStart.has_value(), "the round's first position is missing");
        CheckTurnStart(*slots.roundStart);
        if (slots.beforeDraw.user) CheckBeforeUsersDraw(*slots.beforeDraw.user);
        if (slots.beforeDraw.opponent) CheckTurnStart(*slots.beforeDraw.opponent);
        if (slots.userDiscard) CheckUsersDiscard(*slots.userDiscard);
    }

private:
    bool IsWholePack(const Cards& cards) const {
        // The set drops repeats, so 52 entries with one card twice leave 51 members and do not
        // equal the pack.
        return cards.size() == pack.size() && std::set(cards.begin(), cards.end()) == pack;
    }

    void CheckMove(const Move& move) const {
        // A draw from the stock must name its card, and the other two sources must not. The thrown
        // card may be null, but the table card may not.
        Require(pack.contains(move.tableCard) && (!move.thrownCard || pack.contains(move.thrownCard)) &&
                    (move.getCardFrom == CardSource::Stock ? pack.contains(move.deckCard) : !move.deckCard),
                "a move has a card that does not belong to it");
        Require(InRange(move.deckRemainingCards, 0, Deck::number_of_cards), "a move's stock size is out of range");
    }

    void CheckMoves() const {
        for (const Move& move : moves) CheckMove(move);
        // Each move that has a successor must be complete, which leaves only the last one free to
        // be unfinished. User, opponent, user passes; user, user does not.
        const auto isOutOfTurn = [](const Move& move, const Move& next) {
            return !IsComplete(move) || next.playerPlaying == move.playerPlaying;
        };
        Require(std::ranges::adjacent_find(moves, isOutOfTurn) == moves.end(), "the seats do not take turns");
    }

    // The 52 cards are counted in two ways: stock with dealt cards, and stock with pile, hands and
    // any card in flight. At a first turn that can be 31 in the stock, 1 on the pile and 10 in
    // each hand, against 21 dealt. `inFlight` is for a discard that has left the hand but not yet
    // reached the pile.
    void CheckPosition(const GameSnapshot& position, const Cards& inFlight = {}) const {
        const Cards& stock = position.deck.remainingCards();
        Require(IsWholePack(Joined({stock, position.deck.DealtCards()})) &&
                    IsWholePack(
                        Joined({stock, position.playedCards, position.hands.user, position.hands.opponent, inFlight})),
                "a position does not hold 52 distinct cards");
        // A `lastScore` of -1 is allowed, one below the first index.
        Require(InRange(position.playersMoves, 0, largestNumber) && InRange(position.turn, 0, largestNumber) &&
                    InRange(position.lastScore, -1, game.scoreCalculator.ReturnLastScoreIndex()),
                "a position has an index out of range");
    }

    static bool IsUnderWay(const GameSnapshot& position) {
        return position.state == RoundState::UpcardOffer || position.state == RoundState::Play;
    }

    static bool HandsHold(const GameSnapshot& position, std::size_t user, std::size_t opponent) {
        return position.hands.user.size() == user && position.hands.opponent.size() == opponent;
    }

    void CheckTurnStart(const GameSnapshot& position) const {
        CheckPosition(position);
        // A discard that leaves two cards in the stock ends the round, so a turn can begin with
        // three but not with two. The pile must hold a card for the seat to consider.
        Require(IsUnderWay(position) && HandsHold(position, Rules::handSize, Rules::handSize) &&
                    !position.playedCards.empty() && position.deck.StockSize() > Rules::undrawnCards,
                "no turn can begin from a position");
    }

    // The caller gives the user's hand size: 11 while the choice is open, 10 once the discard is
    // in flight.
    static void CheckUserIsDiscarding(const GameSnapshot& position, std::size_t handSize) {
        Require(position.state == RoundState::Play && position.currentPlayer == Seat::User &&
                    HandsHold(position, handSize, Rules::handSize),
                "the user cannot be discarding in a position");
    }

    void CheckCurrentPosition(const GameSnapshot& position) const {
        Require(std::cmp_equal(position.playersMoves, moves.size()), "the moves are not those of the position");
        if (position.state == RoundState::RoundOver) {
            CheckPosition(position);
            for (const Seat seat : bothSeats) {
                // A round can end with a seat still holding its drawn card, so 11 cards are
                // accepted as well as 10.
                Require(InRange(position.hands[seat].size(), Rules::handSize, Rules::handSize + 1),
                        "a hand has the wrong size");
            }
        } else if (position.uiState == eGameFlowState::throwCard) {
            CheckPosition(position);
            CheckUserIsDiscarding(position, Rules::handSize + 1);
            // The draw has already been recorded as a move, which stays incomplete until the user
            // discards.
            Require(!moves.empty() && moves.back().playerPlaying == Seat::User && !IsComplete(moves.back()),
                    "the user discards without a draw");
        } else {
            CheckTurnStart(position);
            // An empty list is the round's first turn. Otherwise the last move must be finished
            // and belong to the other seat.
            Require(moves.empty() || (IsComplete(moves.back()) && moves.back().playerPlaying != position.currentPlayer),
                    "a turn begins before the last one has ended");
        }
    }

    void CheckBeforeUsersDraw(const GameSnapshot& position) const {
        CheckTurnStart(position);
        // The position's move count is the index of the move made from it. With 7 moves, it is 6
        // if the user moved last and 5 if the opponent has since answered. `CheckTurnStart` has
        // ruled out negative counts, and the difference of at least 1 keeps the index inside the
        // list.
        Require(InRange(std::ssize(moves) - position.playersMoves, 1, 2) && position.currentPlayer == Seat::User &&
                    moves[position.playersMoves].playerPlaying == Seat::User,
                "an undo position is not before the user's last move");
        Require(!moves[position.playersMoves].thrownCard || game.snapshots.userDiscard,
                "the user's last discard has no undo position");
    }

    void CheckUsersDiscard(const GameSnapshot& position) const {
        // Must come first: it keeps the index below within the list and proves that the list has a
        // last move.
        Require(InRange(position.playersMoves, 1, moves.size()), "an undo position has no discard to undo");
        // If that move has no discard, the null card is not in the pack and the position is
        // refused.
        CheckPosition(position, {moves[position.playersMoves - 1].thrownCard});
        CheckUserIsDiscarding(position, Rules::handSize);
        Require(moves.back().playerPlaying == Seat::User || std::cmp_equal(position.playersMoves + 1, moves.size()),
                "an undo position is not the user's last discard");
    }

    // Only references are kept, so a checker must not outlive the game it was given.
    const CurrentGameState& game;
    const Moves& moves;
    std::set<CardPtr> pack;
};

}  // namespace

void CheckSavedGame(const CurrentGameState& game) {
    Checker(game).Check();
}
