/*
 * Turns a game into JSON text that `ParseSavedGame` can read back. `Writer` goes through the game
 * with one `Write` overload for each kind of part, and all of them share the table of card ids. A
 * card's first appearance carries its fields and later ones only its id, so the order of the parts
 * must match the order in which the parser reads them.
 */
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/saved_game.h"
#include "platform/core/json.h"

namespace {

// The user's value comes first, as `ReadPair` expects.
template <class T>
Json Pair(const PerSeat<T>& values) {
    return Json::array({values.user, values.opponent});
}

Json WriteScores(const ScoreCalculator& scores) {
    Json lines = Json::array();
    for (const PlayerScore& line : scores.ReturnAllScores()) {
        lines.push_back({{"scores", Pair(line.scores)},
                         {"deadwoods", Pair(line.deadwoods)},
                         {"bonusScores", Pair(line.bonusScores)},
                         {"bonusType", Pair(line.bonusType)},
                         {"overallScores", Pair(line.overallScores)},
                         {"round", line.round}});
    }
    // `currentRound` is a constant here, and the parser does not read it.
    return {{"currentRound", 0}, {"playersScore", std::move(lines)}};
}

/// Numbers the cards as it meets them, so everything must be written in the order of the document. Braced lists are
/// evaluated in that order.
class Writer {
public:
    Json Write(const CurrentGameState& game) {
        const RoundSnapshots& slots = game.snapshots;
        // The parser tells the four slots apart by position alone, so their order is part of the
        // format, and an empty one must still be written.
        return {{"snapshots", Json::array({Write(slots.roundStart), Write(slots.beforeDraw.user),
                                           Write(slots.beforeDraw.opponent), Write(slots.userDiscard)})},
                {"scoreCalculator", WriteScores(game.scoreCalculator)},
                {"currentSnapshot", Write(game.currentSnapshot)},
                {"winningScore", game.winningScore},
                {"playerMoves", Write(game.playerMoves)},
                {"paidForHistory", game.paidForHistory},
                {"paidForHint", game.paidForHint},
                {"undoForRound", game.undoForRound},
                {"currentTurn", game.currentTurn}};
    }

private:
    Json Write(const CardPtr& card) {
        // Becomes a JSON null, which `ReadCardOrNull` turns back into a null pointer.
        if (!card) return nullptr;
        // The size is taken before the insertion, so the first card gets 1 and the second 2. For a
        // known card nothing is inserted, and the entry still holds its first number. Cards are
        // told apart by address, so two equal but separate objects would get two ids.
        const auto [entry, isNew] = ids.try_emplace(card.get(), ids.size() + 1);
        const std::string id = std::to_string(entry->second);
        if (!isNew) return Json::object({{"$ref", id}});
        return {{"$id", id},          {"face", card->face},         {"suit", card->suit},
                {"meld", card->meld}, {"twoMelds", card->twoMelds}, {"meldId", card->meldId}};
    }

    // Serves cards and moves alike, as overload resolution picks the right `Write` for the item.
    template <class T>
    Json Write(const std::vector<T>& items) {
        Json list = Json::array();
        for (const T& item : items) list.push_back(Write(item));
        return list;
    }

    Json Write(const Move& move) {
        return {{"getCardFrom", move.getCardFrom},     {"thrownCard", Write(move.thrownCard)},
                {"tableCard", Write(move.tableCard)},  {"deckCard", Write(move.deckCard)},
                {"playerPlaying", move.playerPlaying}, {"deckRemainingCards", move.deckRemainingCards}};
    }

    // The parser takes the stock and the dealt cards from here, and leaves `number_of_cards`
    // unread.
    Json Write(const Deck& deck) {
        return {{"deck", Write(deck.remainingCards())},
                {"discardPile", Write(deck.DealtCards())},
                {"number_of_cards", Deck::number_of_cards}};
    }

    // An empty slot becomes null. Dereferencing a filled one selects the snapshot overload below,
    // so this does not call itself.
    Json Write(const std::optional<GameSnapshot>& slot) { return slot ? Write(*slot) : Json(); }

    // `player1` is the user and `player2` the opponent, whichever seat plays first.
    Json Write(const GameSnapshot& snapshot) {
        return {{"deck", Write(snapshot.deck)},
                {"playedCards", Write(snapshot.playedCards)},
                {"player1Cards", Write(snapshot.hands.user)},
                {"player2Cards", Write(snapshot.hands.opponent)},
                {"newestCardPlayer1", Write(snapshot.newestCards.user)},
                {"newestCardPlayer2", Write(snapshot.newestCards.opponent)},
                {"state", snapshot.state},
                {"uiState", snapshot.uiState},
                {"firstPlayer", snapshot.firstPlayer},
                {"currentPlayer", snapshot.currentPlayer},
                {"playersMoves", snapshot.playersMoves},
                {"lastScore", snapshot.lastScore},
                {"turn", snapshot.turn},
                {"bothPlayersPassed", snapshot.bothPlayersPassed}};
    }

    // The bare pointers stay valid because the game being written holds the cards throughout.
    std::map<const Card*, std::size_t> ids;
};

}  // namespace

std::string WriteSavedGame(const CurrentGameState& game) {
    // A new writer for each save starts the ids at 1 again, with no cards left over from an
    // earlier one.
    return ToText(Writer().Write(game));
}
