// The stored form of the statistics record. It is written many times a turn, so times are bare numbers, histories are
// flat lists, and what is empty is left out.

#include "analytics/events/persona.h"
#include "platform/core/json.h"
#include "player/statistics/user_statistics.h"

namespace Norvik {
namespace {

void ReadTime(const Json& json, std::string_view name, DateTime& time) {
    if (std::int64_t ticks = 0; ReadField(json, name, ticks)) time = DateTime::FromTicks(ticks, DateKind::Utc);
}

void WriteList(Json& json, const char* name, const auto& items) {
    if (!items.empty()) json[name] = items;
}

/// [day, value, day, value...]
std::vector<int> Flatten(const std::vector<StatisticHistoryItem>& history) {
    std::vector<int> numbers;
    numbers.reserve(history.size() * 2);
    for (const auto& entry : history) numbers.insert(numbers.end(), {entry.daysFromMillenium, entry.value});
    return numbers;
}

std::vector<StatisticHistoryItem> HistoryOf(const std::vector<int>& numbers) {
    if (numbers.size() % 2 != 0) throw JsonError("expected pairs of a day and a value");
    std::vector<StatisticHistoryItem> history;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        history.push_back({.value = numbers[i + 1], .daysFromMillenium = numbers[i]});
    }
    return history;
}

}  // namespace

JSON_RECORD(PendingRestore, intoNewRecord, failedStarts)

JSON_RECORD(AchievementListItem, nameKey, timesCompleted)

void to_json(Json& json, const ResettableStatisticChild& child) {
    json["period"] = child.resetPeriod;
    json["value"] = child.value;
    json["synced"] = child.lastSyncedValue;
    json["changed"] = child.lastChangeTimeStamp.Ticks();
}

void to_json(Json& json, const UserStatistic& statistic) {
    constexpr std::size_t MemberCount = 10;
    json = Json::object();
    json.get_ref<Json::object_t&>().reserve(MemberCount);  // growing would copy every member

    json["key"] = statistic.statTypeStr();
    json["aggregate"] = statistic.aggregate;
    if (statistic.value) json["value"] = *statistic.value;
    json["synced"] = statistic.lastSyncedValue;
    WriteList(json, "suffix", statistic.suffix);
    json["changed"] = statistic.lastChangeTimeStamp.Ticks();
    json["keepHistory"] = statistic.keepHistory;
    WriteList(json, "history", Flatten(statistic.history));
    WriteList(json, "achievements", statistic.connectedAchievements);
    WriteList(json, "children", statistic.resettableChildren);
}

void from_json(const Json& json, UserStatistic& statistic) {
    statistic = UserStatistic({.statType = RequireField<std::string>(json, "key"),
                               .aggregate = RequireField<StatisticAggregate>(json, "aggregate"),
                               .keepHistory = FieldOr(json, "keepHistory", false),
                               .suffix = FieldOr(json, "suffix", "")});
    ReadField(json, "value", statistic.value);
    ReadField(json, "synced", statistic.lastSyncedValue);
    ReadTime(json, "changed", statistic.lastChangeTimeStamp);
    statistic.history = HistoryOf(FieldOr(json, "history", std::vector<int>()));
    ReadField(json, "achievements", statistic.connectedAchievements);

    for (const Json& stored : FieldOr(json, "children", std::vector<Json>())) {
        auto& child = statistic.AddChild(RequireField<StatisticResetPeriods>(stored, "period"));
        ReadField(stored, "value", child.value);
        ReadField(stored, "synced", child.lastSyncedValue);
        ReadTime(stored, "changed", child.lastChangeTimeStamp);
    }
}

/// What each start works out afresh, such as the screen views, is not stored.
void to_json(Json& json, const UserStatistics& record) {
    json["firstDay"] = record.firstDayAppOpenedTimestamp;
    json["saved"] = record.todayUTCAppOpened.Ticks();
    json["lastDay"] = record.lastDayAppOpenedTimestamp;
    json["resurrectionDay"] = record.lastResurrectionTimestamp;
    json["gamePending"] = record.gamePending;
    json["lifecycle"] = record.lifecycle;
    json["engagement"] = record.engagement;
    json["personas"] = record.personas;
    json["openDays"] = record.AppOpenedDistinctDays;
    json["modesCompleted"] = record.gameModesCompletedHistory;
    if (!record.walletTotalsCounted.empty()) json["walletTotalsCounted"] = record.walletTotalsCounted;
    if (record.countedGame) json["countedGame"] = *record.countedGame;
    if (record.rewardedGame) json["rewardedGame"] = *record.rewardedGame;
    if (record.pendingRestore) json["pendingRestore"] = *record.pendingRestore;
    WriteList(json, "walletCopy", record.walletCopy);
    json["stats"] = record.stats;  // last, so that no later member makes the object copy it
}

void from_json(const Json& json, UserStatistics& record) {
    ReadField(json, "firstDay", record.firstDayAppOpenedTimestamp);
    ReadTime(json, "saved", record.todayUTCAppOpened);
    ReadField(json, "lastDay", record.lastDayAppOpenedTimestamp);
    ReadField(json, "resurrectionDay", record.lastResurrectionTimestamp);
    ReadField(json, "gamePending", record.gamePending);
    ReadField(json, "lifecycle", record.lifecycle);
    ReadField(json, "engagement", record.engagement);
    ReadField(json, "personas", record.personas);
    ReadField(json, "openDays", record.AppOpenedDistinctDays);
    ReadField(json, "modesCompleted", record.gameModesCompletedHistory);
    ReadField(json, "walletTotalsCounted", record.walletTotalsCounted);
    ReadField(json, "countedGame", record.countedGame);
    ReadField(json, "rewardedGame", record.rewardedGame);
    ReadField(json, "pendingRestore", record.pendingRestore);
    ReadField(json, "walletCopy", record.walletCopy);

    const auto stats = FieldOr(json, "stats", std::vector<UserStatistic>());
    record.stats.assign(stats.begin(), stats.end());
}

}  // namespace Norvik
