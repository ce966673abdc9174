#include "player/statistics/user_statistics.h"
#include "session/norvik_adapter.h"
#include "session/remote_values.h"

namespace Norvik {
namespace {

using enum RCNorvikInternal;

int StartingLevel(int levels) {
    const int middle = levels / 2;
    const int level = RemoteValue(RCNV_AI_DEFAULT_LEVEL, middle);
    return level >= 0 && level < levels ? level : middle;
}

/// 1 for a player who has been winning too many rounds, -1 for one who has been winning too few.
int LevelStep(const UserStatistics& statistics) {
    const int days = RemoteValue(RCNV_AI_WIN_RATIO_DAYS_RANGE, 10);
    const int ratio =
        statistics.GetUserStatistic(UserGameStatisticType::RoundsWinningRatio).GetStatisticValueSinceXDays(days, 0);
    const std::int64_t trigger = RemoteValue(RCNV_AI_WIN_RATIO_TRIGGER, 60);
    const std::int64_t band = trigger * RemoteValue(RCNV_AI_WIN_RATIO_TRIGGER_MARGIN, 0);
    if (ratio > trigger + band) return 1;
    return ratio < trigger - band ? -1 : 0;
}

}  // namespace

int NorvikAdapter::GetAILevel() const {
    const GameStartedType type = launchedGame.gameType;
    return type == GameStartedType::VsRobot || type == GameStartedType::Online ? CalculateAILevel() : -1;
}

int NorvikAdapter::CalculateAILevel() {
    const int levels = std::max(1, RemoteValue(RCNV_AI_LEVELS_COUNT, 5));
    const int last = userStatistics().GetStatValue(UserGameStatisticType::LastAILevelCompleted, 2);
    if (last == -1) return StartingLevel(levels);
    return std::clamp(last + LevelStep(userStatistics()), 0, levels - 1);
}

}  // namespace Norvik
