/*
 * Builds a game from JSON text and returns it only after `CheckSavedGame` has accepted it.
 * `Reader` walks the document in a fixed order, creates a card where it is written in full, and
 * gives back the same object wherever its id is referred to. The functions before it check the
 * shape of single fields, while agreement between the parts is left to the final check. JSON
 * errors leave as `SavedGameError`, so callers have one type to catch.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/saved_game.h"
#include "platform/core/json.h"

namespace {

// The result refers into `object`, which must outlive it.
const Json& Member(const Json& object, std::string_view name) {
    const Json* member = FindField(object, name);
    if (!member) throw SavedGameError(fmt::format("{} is missing", name));
    return *member;
}

// Callers loop over the result or index it, so anything but an array is refused here.
const Json& List(const Json& object, std::string_view name) {
    const Json& list = Member(object, name);
    if (!list.is_array()) throw SavedGameError(fmt::format("{} is not a list", name));
    return list;
}

template <class E>
E ReadEnum(const Json& object, std::string_view name) {
    const auto value = RequireField<E>(object, name);
    // Converting a number to an enum does not check it. A `getCardFrom` of 3, for example, matches
    // no `CardSource` and is refused here.
    if (!IsDefined(value)) throw SavedGameError(fmt::format("{} is out of range", name));
    return value;
}

template <class T>
PerSeat<T> ReadPair(const Json& object, std::string_view name) {
    const auto values = RequireField<std::vector<T>>(object, name);
    // Must precede the indexing below. The first value is the user's and the second the
    // opponent's.
    if (values.size() != 2) throw SavedGameError(fmt::format("{} does not hold one value a seat", name));
    return {values[0], values[1]};
}

// The bonus kinds are taken here as they come; `CheckScores` later refuses unknown ones. The
// `currentRound` that the writer adds is not read.
ScoreCalculator ReadScores(const Json& json) {
    std::vector<PlayerScore> lines;
    for (const Json& line : List(json, "playersScore")) {
        lines.push_back({.scores = ReadPair<int>(line, "scores"),
                         .deadwoods = ReadPair<int>(line, "deadwoods"),
                         .bonusScores = ReadPair<int>(line, "bonusScores"),
                         .bonusType = ReadPair<BonusType>(line, "bonusType"),
                         .overallScores = ReadPair<int>(line, "overallScores"),
                         .round = RequireField<int>(line, "round")});
    }
    return ScoreCalculator(std::move(lines));
}

/// Learns the cards as it meets them, so everything must be read in the order of the document.
class Reader {
public:
    CurrentGameState ReadGame(const Json& json) {
        // Initialisers in braces run from left to right, so the snapshots are read first and
        // supply the cards that later parts refer to. Moving a field can put a reference ahead of
        // its card. Fields read with `FieldOr` may be absent, and the others must be there.
        return {.snapshots = ReadSlots(List(json, "snapshots")),
                .scoreCalculator = ReadScores(Member(json, "scoreCalculator")),
                .currentSnapshot = ReadSnapshot(Member(json, "currentSnapshot")),
                .winningScore = RequireField<int>(json, "winningScore"),
                .playerMoves = ReadMoves(List(json, "playerMoves")),
                .paidForHistory = FieldOr(json, "paidForHistory", false),
                .paidForHint = FieldOr(json, "paidForHint", false),
                .undoForRound = RequireField<int>(json, "undoForRound"),
                .currentTurn = FieldOr(json, "currentTurn", 0)};
    }

private:
    CardPtr ReadCard(const Json& json) {
        // Returns the shared object rather than an equal copy, because the checker compares cards
        // by pointer.
        if (std::string id; ReadField(json, "$ref", id)) {
            const auto known = cards.find(id);
            if (known == cards.end()) throw SavedGameError("a card is referred to before it is written");
            return known->second;
        }

        auto card = std::make_shared<Card>(ReadEnum<Faces>(json, "face"), ReadEnum<Suits>(json, "suit"));
        card->meld = ReadEnum<Melds>(json, "meld");
        // The results of these two reads are ignored, so a card without the fields keeps the
        // defaults of `Card`.
        ReadField(json, "twoMelds", card->twoMelds);
        ReadField(json, "meldId", card->meldId);
        // `emplace` leaves an existing entry alone and reports false, which is how a repeated id
        // is noticed.
        const bool isNew = cards.emplace(RequireField<std::string>(json, "$id"), card).second;
        if (!isNew) throw SavedGameError("two cards have one id");
        return card;
    }

    // Null is a valid value, but the field itself must be present, or `Member` throws.
    CardPtr ReadCardOrNull(const Json& object, std::string_view name) {
        const Json& json = Member(object, name);
        return json.is_null() ? nullptr : ReadCard(json);
    }

    Cards ReadCards(const Json& object, std::string_view name) {
        Cards list;
        for (const Json& json : List(object, name)) list.push_back(ReadCard(json));
        return list;
    }

    Moves ReadMoves(const Json& list) {
        Moves moves;
        for (const Json& json : list) {
            moves.push_back({.getCardFrom = ReadEnum<CardSource>(json, "getCardFrom"),
                             .thrownCard = ReadCardOrNull(json, "thrownCard"),
                             .tableCard = ReadCardOrNull(json, "tableCard"),
                             .deckCard = ReadCardOrNull(json, "deckCard"),
                             .playerPlaying = ReadEnum<Seat>(json, "playerPlaying"),
                             .deckRemainingCards = RequireField<int>(json, "deckRemainingCards")});
        }
        return moves;
    }

    GameSnapshot ReadSnapshot(const Json& json) {
        const Json& deck = Member(json, "deck");
        // The braces after `Deck` matter: they read the stock before the dealt cards, whereas the
        // arguments of a call in parentheses have no fixed order.
        return {.deck = Deck{ReadCards(deck, "deck"), ReadCards(deck, "discardPile")},
                .playedCards = ReadCards(json, "playedCards"),
                .hands = {ReadCards(json, "player1Cards"), ReadCards(json, "player2Cards")},
                .newestCards = {ReadCardOrNull(json, "newestCardPlayer1"), ReadCardOrNull(json, "newestCardPlayer2")},
                .state = ReadEnum<RoundState>(json, "state"),
                .uiState = ReadEnum<Enumerations::eGameFlowState>(json, "uiState"),
                .firstPlayer = ReadEnum<Seat>(json, "firstPlayer"),
                .currentPlayer = ReadEnum<Seat>(json, "currentPlayer"),
                .playersMoves = RequireField<int>(json, "playersMoves"),
                .lastScore = RequireField<int>(json, "lastScore"),
                .turn = RequireField<int>(json, "turn"),
                .bothPlayersPassed = RequireField<bool>(json, "bothPlayersPassed")};
    }

    RoundSnapshots ReadSlots(const Json& list) {
        // Must come before the slots are indexed. Their places are fixed: round start, before the
        // user's draw, before the opponent's draw, user's discard.
        if (list.size() != 4) throw SavedGameError("there are not four snapshot slots");
        const auto slot = [&](std::size_t index) {
            // A null entry is an empty slot, not an error.
            return list[index].is_null() ? std::nullopt : std::optional(ReadSnapshot(list[index]));
        };
        return {.roundStart = slot(0), .beforeDraw = {slot(1), slot(2)}, .userDiscard = slot(3)};
    }

    // Shared by the whole document, so that a move can refer to a card first written in a
    // snapshot. Ids are unique only within one document, so each needs its own reader.
    std::map<std::string, CardPtr> cards;
};

}  // namespace

CurrentGameState ParseSavedGame(std::string_view text) {
    try {
        // The parsed document is a temporary that lives until `ReadGame` has returned.
        CurrentGameState game = Reader().ReadGame(ParseJson(text));
        CheckSavedGame(game);
        return game;
    } catch (const JsonError& error) {
        // Only JSON errors are converted; a `SavedGameError` thrown above is not a `JsonError` and
        // passes through unchanged.
        throw SavedGameError(error.what());
    }
}
