#include <stdexcept>

#include <fmt/format.h>

#include "drive/driver.h"
#include "game/card_notation.h"
#include "game/melded_hand.h"
#include "game/rules.h"

namespace {

Cards ReadHand(ScriptLine& line) try {
    Cards cards = ParseCards(line.Text());
    if (cards.size() > Rules::handSize + 1) throw DriveError("a hand holds eleven cards at most");
    return cards;
} catch (const std::invalid_argument& error) {
    throw DriveError(error.what());
}

void PrintMelds(Driver& driver, ScriptLine& line) {
    MeldedHand hand(ReadHand(line));
    hand.FindMatches();
    driver.Print(fmt::format("deadwood {} knock {}", hand.deadwood, static_cast<int>(hand.KnockTest())));
}

}  // namespace

void AddMelds(Repertoire& repertoire) {
    repertoire.commands["melds"] = {"CARD...", PrintMelds, Needs::Nothing};
}
