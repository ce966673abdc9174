#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/game_snapshot.h"
#include "game/move.h"
#include "game/score_calculator.h"

inline constexpr std::string_view savedGameFileName = "LastGameState";

/// Everything that the saved-game file holds.
struct CurrentGameState {
    RoundSnapshots snapshots;
    ScoreCalculator scoreCalculator;
    GameSnapshot currentSnapshot;
    int winningScore = 0;
    Moves playerMoves;
    bool paidForHistory = false;
    bool paidForHint = false;
    int undoForRound = 0;
    int currentTurn = 0;
};

struct SavedGameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file's text: JSON in which each card is written once, and referred to by its id after that.
std::string WriteSavedGame(const CurrentGameState& game);

/// Reads any text. Throws `SavedGameError`, and nothing else, unless it holds a game that can be played on.
CurrentGameState ParseSavedGame(std::string_view text);

/// Throws `SavedGameError` when the positions, the moves and the score lines do not fit together.
void CheckSavedGame(const CurrentGameState& game);
