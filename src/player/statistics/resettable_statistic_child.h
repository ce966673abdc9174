#pragma once

#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "player/statistics/statistic_types.h"

namespace Norvik {

/// A statistic's copy for one leaderboard period: it starts afresh with each UTC hour, day, week or month.
class ResettableStatisticChild {
public:
    ResettableStatisticChild(StatisticProperties parentStatistic, StatisticResetPeriods resetPeriod);

    /// Such as "GamesWon_Weekly".
    std::string leaderboardName() const;
    /// Empty once the period of the last change is over.
    std::optional<int> GetValueOnPeriod() const;

    void OnStatisticValueUpdated(int newValue);

    void Sync() { lastSyncedValue = GetValueOnPeriod(); }
    bool IsSynced() const;

    StatisticResetPeriods resetPeriod;
    std::optional<int> value;
    std::optional<int> lastSyncedValue;
    DateTime lastChangeTimeStamp;

private:
    StatisticProperties parentStatistic;
};

}  // namespace Norvik
