#pragma once

#include <cstdint>

#include "game/card.h"

/// A group of cards, one bit each. Every suit has 16 bits, so that unused bits keep runs from crossing suits.
using CardMask = std::uint64_t;

inline CardMask MaskOf(const Card& card) {
    return CardMask{1} << ((static_cast<int>(card.suit) - 1) * 16 + card.Rank());
}

inline CardMask MaskOf(const Cards& cards) {
    CardMask mask = 0;
    for (const CardPtr& card : cards) mask |= MaskOf(*card);
    return mask;
}

/// The cards of a hand that go into sets, those that go into runs, and the points of the rest.
struct MaskSplit {
    CardMask sets = 0;
    CardMask runs = 0;
    int deadwood = 0;
};

/// Tries every way to form disjoint melds, and returns one that leaves the least deadwood.
MaskSplit LeastDeadwoodSplit(CardMask hand);
