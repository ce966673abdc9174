#include "player/statistics/user_statistic.h"

#include <algorithm>
#include <limits>

#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "player/records/achievement.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

int Fold(StatisticAggregate aggregate, std::optional<int> oldValue, int newValue) {
    if (!oldValue) return newValue;
    switch (aggregate) {
        case StatisticAggregate::Max: return std::max(*oldValue, newValue);
        case StatisticAggregate::Min: return std::min(*oldValue, newValue);
        case StatisticAggregate::Sum: return SaturatingSum(*oldValue, newValue);
        case StatisticAggregate::Last: break;
    }
    return newValue;
}

UserStatistic::UserStatistic(StatisticProperties properties)
    : aggregate(properties.aggregate),
      suffix(std::move(properties.suffix)),
      lastChangeTimeStamp(Common::GetMilleniumDate()),
      keepHistory(properties.keepHistory),
      key(std::move(properties.statType)) {}

std::optional<UserGameStatisticType> UserStatistic::statType() const {
    return ParseEnum<UserGameStatisticType>(key);
}

std::string UserStatistic::name() const {
    return NV_LocalizationController::GetString("NV_UserStatistic_" + key);
}

int UserStatistic::UpdateAggregateValue(std::optional<int> oldValue, int newValue) const {
    return Fold(aggregate, oldValue, newValue);
}

int UserStatistic::UpdateStatistic(int newValue, bool forceValueFromOldPlayfabData) {
    const int folded = UpdateAggregateValue(value, newValue);
    if (forceValueFromOldPlayfabData && statType() && statType() != UserGameStatisticType::HackCount) {
        value = lastSyncedValue = folded;
        lastChangeTimeStamp = Common::GetMilleniumDate();
        return folded;
    }

    if (keepHistory) AddToHistory(newValue);
    if (value != folded) lastChangeTimeStamp = DateTime::UtcNow();
    value = folded;
    for (auto& child : resettableChildren) child.OnStatisticValueUpdated(newValue);
    OnStatisticValueUpdated.Raise(newValue);
    return folded;
}

void UserStatistic::AddToHistory(int newValue) {
    const int today = TodayNumber();
    const auto entry = std::ranges::find(history, today, &StatisticHistoryItem::daysFromMillenium);
    if (entry == history.end()) {
        history.push_back({.value = newValue, .daysFromMillenium = today});
    } else {
        entry->value = UpdateAggregateValue(entry->value, newValue);
    }
    ClearOlderHistory();
}

void UserStatistic::ClearOlderHistory() {
    const int firstDay = TodayNumber() - HistoryCount;
    std::erase_if(history, [&](const auto& entry) { return entry.daysFromMillenium < firstDay; });
}

int UserStatistic::GetStatisticValueSinceXDays(int noOfDays, int defaultValue) const {
    if (!keepHistory) Debug::LogWarning("History was requested for statistic" + key + " with no history setting");
    const int today = TodayNumber();
    int result = defaultValue;
    for (const auto& entry : history) {
        if (std::int64_t{today} - entry.daysFromMillenium <= noOfDays)
            result = UpdateAggregateValue(result, entry.value);
    }
    return result;
}

bool UserStatistic::CreateResettableChildren(std::span<const StatisticResetPeriods> periods) {
    const std::size_t before = resettableChildren.size();
    for (const auto period : periods) {
        if (std::ranges::count(resettableChildren, period, &ResettableStatisticChild::resetPeriod) == 0)
            AddChild(period);
    }
    const bool added = resettableChildren.size() > before;
    const auto removed = std::erase_if(
        resettableChildren, [&](const auto& child) { return std::ranges::count(periods, child.resetPeriod) == 0; });
    return added || removed > 0;
}

ResettableStatisticChild& UserStatistic::AddChild(StatisticResetPeriods period) {
    return resettableChildren.emplace_back(StatisticProperties{.statType = key, .aggregate = aggregate}, period);
}

bool UserStatistic::AddConnectedAchievement(const NV_Achievement& achievement) {
    const std::size_t before = connectedAchievements.size();
    ConnectedAchievement(achievement.nameKey);
    return connectedAchievements.size() > before;
}

AchievementListItem& UserStatistic::ConnectedAchievement(const std::string& nameKey) {
    const auto item = std::ranges::find(connectedAchievements, nameKey, &AchievementListItem::nameKey);
    return item != connectedAchievements.end() ? *item : *connectedAchievements.insert(item, {.nameKey = nameKey});
}

void UserStatistic::Sync() {
    if (!value) return;
    lastSyncedValue = *value;
    for (auto& child : resettableChildren) child.Sync();
}

bool UserStatistic::IsSynced() const {
    return value == lastSyncedValue && std::ranges::all_of(resettableChildren, &ResettableStatisticChild::IsSynced);
}

}  // namespace Norvik
