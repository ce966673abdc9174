#pragma once

#include <string>

#include "platform/core/json_fwd.h"
#include "player/statistics/statistic_types.h"
#include "ui/bundles/ab_address.h"

namespace Norvik {

/// A target for one statistic, reached once or in repeated steps.
struct NV_Achievement {
    /// Becomes `definition` under that key.
    void CopyFromObject(std::string key, const NV_Achievement& definition);

    int GetStatisticValue() const;
    int timesCompleted() const;
    /// The value to reach next.
    int effectiveThreshold() const;
    /// The value that was reached last.
    int effectiveCompletedThreshold() const;
    bool Completed() const;
    float GetProgressPerc() const;

    int amountToAward() const { return awardAmount * (timesCompleted() + 1); }
    int amountAwarded() const { return awardAmount * timesCompleted(); }

    std::string localizedAchievementName() const;
    std::string localizedCompletedAchievementName() const;

    std::string nameKey;
    std::string achievementName;
    UserGameStatisticType matchingStatistic{};
    int threshold = 0;
    ABAddress iconAB;
    int awardAmount = 0;
    bool incrementAwardAmount = false;
    int recurringThreshold = 0;  ///< the step; 0 for an achievement that is reached once
};

void to_json(Json& json, const NV_Achievement& record);
void from_json(const Json& json, NV_Achievement& record);

}  // namespace Norvik
