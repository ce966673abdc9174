#include "analytics/analytics_manager.h"
#include "platform/core/rounding.h"
#include "player/statistics/user_statistics.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

using enum UserGameStatisticType;
using Step = NV_AnalyticsManager::NV_Analytics_GameFlow;

/// The level that a round counts as when its start was not seen.
constexpr int AssumedAILevel = 2;

int Percentage(int wins, int plays) {
    return RoundToInt(100.0 * wins / plays);
}

void Report(const UserStatistics& record, Step step, const std::string& gameTypeStr, std::optional<int> roundId,
            std::optional<int> score) {
    NV_AnalyticsManager::instance().OnGameFlow(step, gameTypeStr, NorvikAdapter::instance().GetAILevel(),
                                               record.GetUserStatistic(WinningRatio).value,
                                               record.GetUserStatistic(GamesStarted).value, roundId, score);
}

}  // namespace

void UserStatistics::NewGameStarted(GameStartedType /*gameType*/, const std::string& gameTypeStr) {
    if (std::exchange(gamePending, true)) Update(GamesUnfinished, 1);
    Update(GamesStarted, 1);
    Save(true);
    Report(*this, Step::GAME_START, gameTypeStr, 0, 0);

    SetPlayerLifecycle(HYQ_Lifecycle::New_User);
    CalculateEngagement();
}

void UserStatistics::GameResumed(GameStartedType /*gameType*/, const std::string& gameTypeStr, int roundId, int score) {
    Report(*this, Step::GAME_RESUME, gameTypeStr, roundId, score);
}

void UserStatistics::GamePaused(GameStartedType /*gameType*/, const std::string& gameTypeStr, int roundId, int score) {
    Report(*this, Step::GAME_PAUSE, gameTypeStr, roundId, score);
}

void UserStatistics::GameAborted(GameStartedType /*gameType*/, const std::string& gameTypeStr,
                                 std::optional<int> roundId, std::optional<int> score) {
    gamePending = false;
    Update(GamesAborted, 1);
    Save(true);
    Report(*this, Step::GAME_ABORT, gameTypeStr, roundId, score);
}

void UserStatistics::GameCompleted(GameStartedType gameType, int gameModeIndex, const std::string& gameTypeStr,
                                   int roundId, int score, int durationSeconds, bool won) {
    GameCompleted(gameType, gameModeIndex, gameTypeStr, roundId, score, durationSeconds, won, std::nullopt);
}

void UserStatistics::GameCompleted(GameStartedType gameType, int gameModeIndex, const std::string& gameTypeStr,
                                   int roundId, int score, int durationSeconds, bool won, std::optional<int> game) {
    gamePending = false;
    gameModesCompletedHistory.UpdateValue(gameModeIndex, 1);
    Update(GamesPlayed, 1);
    if (gameType == GameStartedType::VsRobot) {
        const int played = Update(GamesPlayedVsRobot, 1);
        if (won) Update(GamesWon, 1);
        Update(WinningRatio, Percentage(GetStatValue(GamesWon), played));
    }
    if (durationSeconds > 0) Update(Duration, durationSeconds);
    if (score > 0) Update(Score, score);
    // After the counts, which may complete achievements whose awards save this record on their way.
    if (game) countedGame = game;
    Save(true);
    Report(*this, Step::GAME_END, gameTypeStr, roundId, score);

    CalculateLifecycle();
    CalculateEngagement();
}

void UserStatistics::NewRoundStarted(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) {
    if (gameType == GameStartedType::VsRobot) Update(LastAILevelStarted, NorvikAdapter::instance().GetAILevel());
    Save(true);
    Report(*this, Step::ROUND_START, gameTypeStr, roundId, score);
}

void UserStatistics::RoundCompleted(GameStartedType gameType, bool won, const std::string& gameTypeStr, int roundId,
                                    int score) {
    if (gameType == GameStartedType::VsRobot) {
        const int played = Update(RoundsPlayed, 1);
        if (won) Update(RoundsWon, 1);
        Update(RoundsWinningRatio, Percentage(GetStatValue(RoundsWon), played));
        Update(LastAILevelCompleted, GetStatValue(LastAILevelStarted, AssumedAILevel));
    }
    Save(true);
    Report(*this, Step::ROUND_END, gameTypeStr, roundId, score);
}

std::string UserStatistics::GetPreferredMode(int noOfDays) const {
    const auto& modes = gameModesCompletedHistory;
    return Join(noOfDays > 0 ? modes.GetMaxValuesSinceXDays(noOfDays) : modes.GetMaxValues(), "_",
                [](const auto& mode) { return std::to_string(mode.distinctItem); });
}

}  // namespace Norvik
