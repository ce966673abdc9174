#include "player/statistics/resettable_statistic_child.h"

#include "foundation/common/common.h"
#include "player/statistics/user_statistic.h"

namespace Norvik {
namespace {

bool InSamePeriod(StatisticResetPeriods period, DateTime a, DateTime b) {
    switch (period) {
        case StatisticResetPeriods::Hourly: return a.Date() == b.Date() && a.Hour() == b.Hour();
        case StatisticResetPeriods::Daily: return a.Date() == b.Date();
        case StatisticResetPeriods::Weekly: return a.Year() == b.Year() && a.WeekOfYear() == b.WeekOfYear();
        case StatisticResetPeriods::Monthly: return a.Year() == b.Year() && a.Month() == b.Month();
    }
    return false;
}

}  // namespace

ResettableStatisticChild::ResettableStatisticChild(StatisticProperties parentStatistic,
                                                   StatisticResetPeriods resetPeriod)
    : resetPeriod(resetPeriod),
      lastChangeTimeStamp(Common::GetMilleniumDate()),
      parentStatistic(std::move(parentStatistic)) {}

std::string ResettableStatisticChild::leaderboardName() const {
    return Concat(parentStatistic.statType, "_", resetPeriod);
}

std::optional<int> ResettableStatisticChild::GetValueOnPeriod() const {
    return InSamePeriod(resetPeriod, lastChangeTimeStamp, DateTime::UtcNow()) ? value : std::nullopt;
}

void ResettableStatisticChild::OnStatisticValueUpdated(int newValue) {
    const auto previous = GetValueOnPeriod();
    value = Fold(parentStatistic.aggregate, previous, newValue);
    if (value != previous) lastChangeTimeStamp = DateTime::UtcNow();
}

bool ResettableStatisticChild::IsSynced() const {
    const auto current = GetValueOnPeriod();
    return current == 0 || current == lastSyncedValue;
}

}  // namespace Norvik
