#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/json_fwd.h"
#include "player/statistics/day_number.h"
#include "player/statistics/resettable_statistic_child.h"
#include "player/statistics/statistic_types.h"

namespace Norvik {

struct NV_Achievement;

/// One day of one statistic.
struct StatisticHistoryItem {
    int value = 0;
    int daysFromMillenium = 0;

    bool operator==(const StatisticHistoryItem&) const = default;
};

struct AchievementListItem {
    std::string nameKey;
    int timesCompleted = 0;

    bool operator==(const AchievementListItem&) const = default;
};

/// `newValue` folded into `oldValue`.
int Fold(StatisticAggregate aggregate, std::optional<int> oldValue, int newValue);

/// One named number about the player. Changing it does not save the statistics record.
class UserStatistic {
public:
    static constexpr int HistoryCount = HistoryDays;

    UserStatistic() : UserStatistic(StatisticProperties{}) {}
    explicit UserStatistic(StatisticProperties properties);

    /// Its key.
    const std::string& statTypeStr() const { return key; }
    /// Empty for one of the game's own statistics.
    std::optional<UserGameStatisticType> statType() const;
    /// What the screens call it, in the player's language.
    std::string name() const;

    /// Folds the update in and answers the new value. A forced update is a value that the back end already holds: it
    /// counts as synced and passes the history and the period copies by.
    int UpdateStatistic(int newValue, bool forceValueFromOldPlayfabData = false);
    int UpdateAggregateValue(std::optional<int> oldValue, int newValue) const;

    /// Folds today and the `noOfDays` days before it into `defaultValue`.
    int GetStatisticValueSinceXDays(int noOfDays, int defaultValue = 0) const;
    void ClearOlderHistory();
    void ToggleHistoryAbility(bool keep) { keepHistory = keep; }

    /// Leaves it with a copy for exactly these periods. Tells whether that changed anything.
    bool CreateResettableChildren(std::span<const StatisticResetPeriods> periods);
    /// False if it was connected already.
    bool AddConnectedAchievement(const NV_Achievement& achievement);
    /// Connects it if need be.
    AchievementListItem& ConnectedAchievement(const std::string& nameKey);

    /// Notes that the back end holds the present values.
    void Sync();
    bool IsSynced() const;

    StatisticAggregate aggregate;
    std::optional<int> value;
    int lastSyncedValue = 0;
    std::string suffix;
    DateTime lastChangeTimeStamp;
    std::vector<StatisticHistoryItem> history;
    bool keepHistory;
    std::vector<AchievementListItem> connectedAchievements;
    std::vector<ResettableStatisticChild> resettableChildren;

    /// Carries the update, not the new value.
    Event<int> OnStatisticValueUpdated;

private:
    friend void from_json(const Json& json, UserStatistic& statistic);

    void AddToHistory(int newValue);
    ResettableStatisticChild& AddChild(StatisticResetPeriods period);

    std::string key;
};

void to_json(Json& json, const AchievementListItem& record);
void from_json(const Json& json, AchievementListItem& record);
void to_json(Json& json, const UserStatistic& statistic);
void from_json(const Json& json, UserStatistic& statistic);

}  // namespace Norvik
