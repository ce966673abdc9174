#include "game/score_calculator.h"

#include <algorithm>

#include "game/rules.h"

namespace {

struct Bonus {
    BonusType type = BonusType::none;
    int points = 0;
};

Bonus BonusFor(Seat winner, int deadwood, std::optional<Seat> knocker, bool threwCard) {
    if (knocker == Other(winner)) return {BonusType::undercut, Rules::undercutBonus};
    if (deadwood > 0) return {};
    return threwCard ? Bonus{BonusType::gin, Rules::ginBonus} : Bonus{BonusType::bigGin, Rules::bigGinBonus};
}

}  // namespace

void ScoreCalculator::CalculateScore(Seat winner, int deadwood, std::optional<Seat> knockerIndex, bool threwCard,
                                     int difference) {
    const Bonus bonus = BonusFor(winner, deadwood, knockerIndex, threwCard);

    PlayerScore line{.overallScores = ReturnLastScore().overallScores,
                     .round = static_cast<int>(playersScore.size()) + 1};
    line.scores[winner] = difference + bonus.points;
    line.bonusScores[winner] = bonus.points;
    line.bonusType[winner] = bonus.type;
    line.deadwoods[winner] = deadwood;
    line.deadwoods[Other(winner)] = deadwood + difference;
    line.overallScores[winner] += line.scores[winner];
    playersScore.push_back(line);
}

PlayerScore ScoreCalculator::ReturnLastScore() const {
    return playersScore.empty() ? PlayerScore{} : playersScore.back();
}

void ScoreCalculator::SetLastScore(int index) {
    playersScore.resize(std::clamp(index, -1, ReturnLastScoreIndex()) + 1);
}

bool ScoreCalculator::CheckIfGameEnded() const {
    if (playersScore.empty()) return false;
    const auto [user, opponent] = playersScore.back().overallScores;
    return std::max(user, opponent) >= Rules::winningScore();
}

std::optional<Seat> ScoreCalculator::ReturnWinner() const {
    const auto [user, opponent] = ReturnLastScore().overallScores;
    if (user == opponent) return std::nullopt;
    return user > opponent ? Seat::User : Seat::Opponent;
}
