/*
 * Clears a hand's marks from a card, names it for display and looks it up in a list.
 */
#include "game/card.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/enum_names.h"

void Card::Reset() {
    meld = Melds::Nothing;
    twoMelds = false;
    meldId = 0;
    canBeDiscarded = true;
}

std::string Card::ToString() const {
    return fmt::format("{} of {}", NameOf(face), NameOf(suit));
}

bool Holds(const Cards& cards, const CardPtr& card) {
    // Compares pointers, so a different object with the same face and suit is not found.
    return std::ranges::find(cards, card) != cards.end();
}
