#pragma once

#include <optional>
#include <vector>

#include "game/seat.h"

enum class BonusType { none, gin, bigGin, undercut };

/// One line of the score sheet.
struct PlayerScore {
    PerSeat<int> scores;  ///< Won in this round, with the bonus.
    PerSeat<int> deadwoods;
    PerSeat<int> bonusScores;
    PerSeat<BonusType> bonusType;
    PerSeat<int> overallScores;  ///< The totals after this round.
    int round = 0;

    /// Of the round: nobody else scores.
    Seat Winner() const { return scores.user > scores.opponent ? Seat::User : Seat::Opponent; }
    bool operator==(const PlayerScore&) const = default;
};

/// The score sheet of a game: one line for each round that had a winner.
class ScoreCalculator {
public:
    ScoreCalculator() = default;
    explicit ScoreCalculator(std::vector<PlayerScore> lines) : playersScore(std::move(lines)) {}

    /// Adds a round's line. `deadwood` is the winner's, and the loser's is greater by `difference`. There is no
    /// knocker when the stock ran down.
    void CalculateScore(Seat winner, int deadwood, std::optional<Seat> knockerIndex, bool threwCard, int difference);

    const std::vector<PlayerScore>& ReturnAllScores() const { return playersScore; }
    /// All zeros before the first line.
    PlayerScore ReturnLastScore() const;
    /// -1 before the first line.
    int ReturnLastScoreIndex() const { return static_cast<int>(playersScore.size()) - 1; }

    /// Removes the lines after `index`.
    void SetLastScore(int index);
    void UndoLastScore() { SetLastScore(ReturnLastScoreIndex() - 1); }
    void ResetOverallScore() { playersScore.clear(); }

    bool CheckIfGameEnded() const;
    /// The seat with the higher total.
    std::optional<Seat> ReturnWinner() const;

private:
    std::vector<PlayerScore> playersScore;
};
