#pragma once

#include <vector>

#include "game/card.h"
#include "game/seat.h"

/// How a turn began. The saved game stores the numbers.
enum class CardSource { Stock = 0, DiscardPile = 1, Passed = 2 };

/// One turn of a round: a draw with its discard, or a pass.
struct Move {
    CardSource getCardFrom = CardSource::Stock;
    CardPtr thrownCard;  ///< Null until the seat has discarded.
    CardPtr tableCard;   ///< The top of the discard pile when the turn began.
    CardPtr deckCard;    ///< The card drawn from the stock, if one was.
    Seat playerPlaying = Seat::User;
    int deckRemainingCards = 0;  ///< When the turn began.
};

using Moves = std::vector<Move>;
