/*
 * Turns short lists of cards into a complete saved game. Build lays out the present position first
 * and then derives a plausible past from it: a score line, moves, the start of the round and, for
 * a user with eleven cards, the moment before the draw. The earlier snapshots only move cards
 * between hands, pile and stock, so they hold the same cards as the position. CheckSavedGame sees
 * the result last, when all parts are in place.
 */
#include "drive/prepared_game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/card_mask.h"
#include "game/card_notation.h"
#include "game/comparers.h"
#include "game/rules.h"
#include "platform/io/files.h"

namespace {

/// In ascending order of face.
Cards UnnamedCards(const PreparedGame& game) {
    // The blanks between the lists keep the last card of one apart from the first card of the
    // next.
    const CardMask named = MaskOf(ParseCards(game.user + ' ' + game.opponent + ' ' + game.pile + ' ' + game.stock));
    Deck pack({}, {});
    pack.PopulateDeck();
    Cards cards = pack.remainingCards();
    std::erase_if(cards, [named](const CardPtr& card) { return (MaskOf(*card) & named) != 0; });
    SortWith<CardsFaceComparer>(cards);
    return cards;
}

// The back of a list is the top of a pile but the bottom of a stock. For the sorted spare cards it
// is the highest face.
CardPtr TakeLast(Cards& cards) {
    if (cards.empty()) throw std::invalid_argument("There are not enough cards for this position");
    CardPtr card = cards.back();
    cards.pop_back();
    return card;
}

void Append(Cards& cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

// The deck is given the dealt cards along with the stock, so hands and pile must be final before
// this call. A later change to them would leave the deck with an outdated list.
void SetStock(GameSnapshot& position, Cards stock) {
    Cards dealt = position.playedCards;
    for (const Seat seat : bothSeats) Append(dealt, position.hands[seat]);
    position.deck = Deck(std::move(stock), std::move(dealt));
}

GameSnapshot LayOutCards(const PreparedGame& game) {
    GameSnapshot position{.playedCards = ParseCards(game.pile),
                          .hands = {ParseCards(game.user), ParseCards(game.opponent)},
                          .state = game.state,
                          .firstPlayer = game.opener,
                          .currentPlayer = game.toMove};
    Cards spare = UnnamedCards(game);
    // The user's hand is filled before the opponent's, and a missing pile card comes after both,
    // so the user gets the highest spare cards. A hand of eleven is left alone.
    for (const Seat seat : bothSeats) {
        while (position.hands[seat].size() < Rules::handSize) position.hands[seat].push_back(TakeLast(spare));
    }
    Cards& pile = position.playedCards;
    if (pile.empty()) pile.push_back(TakeLast(spare));

    Cards stock = ParseCards(game.stock);
    // The spare cards go below the named ones, the highest at the very bottom. Burying then takes
    // cards from that end and puts them under the pile, so its top card stays: a stock of 31 with
    // a stockSize of 5 gives up 26. A stock that is already smaller stays as it is.
    Append(stock, spare);
    while (game.stockSize && std::ssize(stock) > *game.stockSize) pile.insert(pile.begin(), TakeLast(stock));
    SetStock(position, std::move(stock));
    return position;
}

/// A deal that could have come before: the first ten cards of each hand, with the top of the pile as the upcard.
GameSnapshot RoundStart(const GameSnapshot& position) {
    GameSnapshot start{
        .hands = position.hands, .firstPlayer = position.firstPlayer, .currentPlayer = position.firstPlayer};
    Cards stock = position.deck.remainingCards();
    // The pile goes on last, so that its top card is the one taken as the upcard in the next step.
    Append(stock, position.playedCards);
    start.playedCards = {TakeLast(stock)};
    for (const Seat seat : bothSeats) {
        // The eleventh card was not part of the deal, so it returns to the bottom of the stock.
        if (start.hands[seat].size() > Rules::handSize) stock.push_back(TakeLast(start.hands[seat]));
    }
    SetStock(start, std::move(stock));
    return start;
}

Moves MadeUpMoves(const PreparedGame& game, const GameSnapshot& position) {
    const CardPtr card = position.playedCards.back();
    const bool isOffer = game.state == RoundState::UpcardOffer;
    // Two moves make a turn, and one more is needed if the opener has already moved: turn 3 with
    // the other seat to move gives 7. During the upcard offer the count is 0 or 1, each move being
    // a pass.
    const int count = (isOffer ? 0 : 2 * game.turn) + (game.toMove == game.opener ? 0 : 1);

    Moves moves;
    for (Seat seat = game.opener; std::ssize(moves) < count; seat = Other(seat)) {
        moves.push_back({.getCardFrom = isOffer ? CardSource::Passed : CardSource::Stock,
                         .thrownCard = isOffer ? nullptr : card,
                         .tableCard = card,
                         .deckCard = isOffer ? nullptr : card,
                         .playerPlaying = seat,
                         .deckRemainingCards = position.deck.StockSize()});
    }
    return moves;
}

/// Records the user's eleventh card as drawn, in a way that can be undone.
void AddUsersDraw(CurrentGameState& game, bool tookDiscard) {
    GameSnapshot& position = game.currentSnapshot;
    GameSnapshot before = position;
    // The last card of the hand counts as the drawn one. It goes back to where it came from, the
    // top of the pile or the front of the stock, but only in the copy.
    const CardPtr drawn = TakeLast(before.hands.user);
    Cards stock = before.deck.remainingCards();
    if (tookDiscard) {
        before.playedCards.push_back(drawn);
        position.newestCards.user = drawn;
    } else {
        stock.insert(stock.begin(), drawn);
    }
    SetStock(before, std::move(stock));

    // The move names no thrown card, since the discard is still to come. It reads the earlier
    // snapshot, which is moved away right afterwards.
    game.playerMoves.push_back({.getCardFrom = tookDiscard ? CardSource::DiscardPile : CardSource::Stock,
                                .tableCard = before.playedCards.back(),
                                .deckCard = tookDiscard ? nullptr : drawn,
                                .deckRemainingCards = before.deck.StockSize()});
    game.snapshots.beforeDraw.user = std::move(before);
    --game.undoForRound;
    ++position.playersMoves;
    position.uiState = Enumerations::eGameFlowState::throwCard;
}

}  // namespace

CurrentGameState PreparedGame::Build() const {
    CurrentGameState game{.currentSnapshot = LayOutCards(*this), .winningScore = winningScore, .undoForRound = 2};
    if (totals != PerSeat<int>{}) {
        game.scoreCalculator = ScoreCalculator({{.scores = totals, .overallScores = totals, .round = 1}});
    }

    GameSnapshot& position = game.currentSnapshot;
    game.playerMoves = MadeUpMoves(*this, position);
    position.playersMoves = static_cast<int>(game.playerMoves.size());
    // Rounds down, so 7 moves are turn 3, and an upcard offer with one pass is still turn 0.
    position.turn = game.currentTurn = position.playersMoves / 2;
    position.lastScore = game.scoreCalculator.ReturnLastScoreIndex();

    const bool isOver = state == RoundState::RoundOver;
    game.snapshots.roundStart = RoundStart(position);
    // If the round is over and not drawn, the score line was earned by this very round, so at its
    // start there was none yet, hence -1.
    game.snapshots.roundStart->lastScore = isOver && !drawn ? -1 : position.lastScore;
    if (!isOver && position.hands.user.size() > Rules::handSize) AddUsersDraw(game, tookDiscard);

    CheckSavedGame(game);
    return game;
}

void PreparedGame::SaveIn(const std::filesystem::path& dataFolder) const {
    // The text is built before the write begins, so a position that Build rejects does not touch
    // the file.
    Files::Write(dataFolder / savedGameFileName, Text());
}
