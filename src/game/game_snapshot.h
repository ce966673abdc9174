#pragma once

#include <optional>

#include "game/card.h"
#include "game/deck.h"
#include "game/enumerations.h"
#include "game/seat.h"

/// The saved game stores the numbers.
enum class RoundState { Dealing = 1, UpcardOffer = 2, Play = 3, RoundOver = 4 };

/// One position of a round. It shares the card objects with the live game.
struct GameSnapshot {
    Deck deck{{}, {}};
    Cards playedCards;  ///< The discard pile, top card last.
    PerSeat<Cards> hands;
    PerSeat<CardPtr> newestCards;
    RoundState state = RoundState::UpcardOffer;
    Enumerations::eGameFlowState uiState = Enumerations::eGameFlowState::AIsTurn;
    Seat firstPlayer = Seat::User;
    Seat currentPlayer = Seat::User;
    int playersMoves = 0;  ///< How many the round has had.
    int lastScore = -1;    ///< The index of the last score line.
    int turn = 0;
    bool bothPlayersPassed = false;
};

/// The positions to which a round can go back.
struct RoundSnapshots {
    std::optional<GameSnapshot> roundStart;
    /// Before each seat's latest draw or pass.
    PerSeat<std::optional<GameSnapshot>> beforeDraw;
    /// During the user's latest discard: that card has left the hand and is not yet on the pile.
    std::optional<GameSnapshot> userDiscard;
};
