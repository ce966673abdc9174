#pragma once

#include <algorithm>
#include <cstddef>

#include "game/card.h"

/// The numbers of gin rummy.
struct Rules {
    static constexpr std::size_t handSize = 10;
    static constexpr std::size_t smallestMeld = 3;
    /// The most deadwood with which a seat may knock.
    static constexpr int knockLimit = 10;
    /// A discard that leaves no more than this in the stock ends the round.
    static constexpr int undrawnCards = 2;

    static constexpr int ginBonus = 25;
    static constexpr int bigGinBonus = 50;
    static constexpr int undercutBonus = 25;

    static constexpr int PointsOfCards(Faces face) { return std::min(static_cast<int>(face), 10); }

    /// The total at which the current game ends.
    static int winningScore();
    static void SetWinningScore(int score);
};
