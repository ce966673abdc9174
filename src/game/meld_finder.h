#pragma once

#include "game/card.h"
#include "game/meld.h"

/// Disjoint melds made from one hand.
struct Split {
    CardSets sets;
    CardSequences runs;

    /// The melded points.
    int Score() const;
};

/// The split of a hand of at most eleven cards that melds the most points. Among equals it prefers runs to sets, and
/// whole sets to broken ones.
Split FindBestSplit(const Cards& hand);
