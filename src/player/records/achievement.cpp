#include "player/records/achievement.h"

#include <algorithm>

#include "platform/core/json.h"
#include "player/user_data.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

int ThresholdOfStep(const NV_Achievement& achievement, int step) {
    if (achievement.recurringThreshold == 0) return achievement.threshold;
    return std::min(achievement.recurringThreshold * step, achievement.threshold);
}

std::string NameAt(const NV_Achievement& achievement, int threshold) {
    return NV_LocalizationController::GetString("NV_Achievements_" + achievement.nameKey, achievement.achievementName,
                                                threshold);
}

}  // namespace

void NV_Achievement::CopyFromObject(std::string key, const NV_Achievement& definition) {
    *this = definition;
    nameKey = std::move(key);
}

int NV_Achievement::GetStatisticValue() const {
    return UserData::userStats().GetStatValue(matchingStatistic);
}

int NV_Achievement::timesCompleted() const {
    if (recurringThreshold != 0) return GetStatisticValue() / recurringThreshold;
    return threshold == 0 ? 0 : std::min(GetStatisticValue() / threshold, 1);
}

int NV_Achievement::effectiveThreshold() const {
    return ThresholdOfStep(*this, timesCompleted() + 1);
}

int NV_Achievement::effectiveCompletedThreshold() const {
    return ThresholdOfStep(*this, timesCompleted());
}

bool NV_Achievement::Completed() const {
    return GetStatisticValue() >= effectiveThreshold();
}

float NV_Achievement::GetProgressPerc() const {
    const int target = effectiveThreshold();
    return target == 0 ? 0 : static_cast<float>(100.0 * GetStatisticValue() / target);
}

std::string NV_Achievement::localizedAchievementName() const {
    return NameAt(*this, effectiveThreshold());
}

std::string NV_Achievement::localizedCompletedAchievementName() const {
    return NameAt(*this, effectiveCompletedThreshold());
}

JSON_RECORD(NV_Achievement, nameKey, achievementName, matchingStatistic, threshold, iconAB, awardAmount,
            incrementAwardAmount, recurringThreshold)

}  // namespace Norvik
