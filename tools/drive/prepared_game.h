#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/saved_game.h"

/// A position to continue from, written as lists of cards. Cards that no list names go to the bottom of the stock.
///
///     PreparedGame{.user = "AD 2D 3D 7H 7C 7S JC QC KC 9H", .opponent = "...", .stock = "2S"}.SaveIn(folder);
struct PreparedGame {
    /// Ten cards; or eleven, and then the user is discarding and has just drawn the last of them.
    std::string user;
    /// Fewer than ten are filled up, like the user's, with the highest cards that no list names.
    std::string opponent;
    std::string pile;   ///< Top card last. A turn cannot begin with none, so one is supplied.
    std::string stock;  ///< Top card first.
    /// Shrinks the stock to this, by burying its bottom cards in the discard pile.
    std::optional<int> stockSize;
    bool tookDiscard = false;  ///< The user's eleventh card came from the pile.

    RoundState state = RoundState::Play;
    Seat opener = Seat::User;
    Seat toMove = Seat::User;
    int turn = 1;  ///< So many made-up pairs of moves have been played. The upcard offer has none.

    PerSeat<int> totals;  ///< Unless both are 0, there is one score line with these.
    bool drawn = false;   ///< A round that is over did not earn that line.
    int winningScore = 100;

    /// Throws if the lists name a card twice, or the position is impossible.
    CurrentGameState Build() const;
    std::string Text() const { return WriteSavedGame(Build()); }
    /// Writes the saved-game file. Continuing it also takes the mode's pending flag.
    void SaveIn(const std::filesystem::path& dataFolder) const;
};
