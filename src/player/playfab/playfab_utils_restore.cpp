#include "foundation/settings/game_settings.h"
#include "platform/core/json.h"
#include "player/playfab/playfab_call.h"
#include "player/playfab/statistics_backup.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

using Backend::PlayFabClient;

/// Null unless a built-in statistic has exactly that name.
UserStatistic* BuiltInStatistic(std::string_view name) {
    return ParseEnum<UserGameStatisticType>(name) ? UserData::userStats().GetUserStatistic(name) : nullptr;
}

/// The local record, the backup and the leaderboard have all counted the same events, so a sum takes the greatest of
/// them. That also makes it harmless to restore twice.
void RestoreValue(UserStatistic& statistic, int value) {
    if (statistic.aggregate == StatisticAggregate::Sum) {
        if (statistic.value >= value) return;
        statistic.value.reset();
    }
    statistic.UpdateStatistic(value, true);
}

void RestoreDisplayName(const std::string& name) {
    if (name.empty()) return;
    UserData::preferences().displayNameV2 = name;
    UserData::preferences().Save();
}

std::vector<UserStatisticHelperClass> BackupIn(const Backend::GetUserDataResult& userData) {
    const auto backup = userData.Data.find(StatisticsBackupKey);
    if (backup == userData.Data.end()) return {};
    try {
        return ParseStatisticsBackup(backup->second.Value);
    } catch (const JsonError& error) {
        Debug::LogException(JsonError::Within(StatisticsBackupKey, error), ExceptionSource::NV);
        return {};
    }
}

void RestoreBackup(const std::vector<UserStatisticHelperClass>& backup) {
    for (const auto& [name, value, achievements] : backup) {
        UserStatistic* statistic = BuiltInStatistic(name);
        if (!statistic) continue;
        if (value) RestoreValue(*statistic, *value);
        for (const auto& item : achievements) statistic->ConnectedAchievement(item.nameKey) = item;
    }
}

void RestoreLeaderboardValues(const std::vector<Backend::StatisticValue>& values) {
    for (const auto& [name, value] : values) {
        UserStatistic* statistic = BuiltInStatistic(name);
        if (!statistic) continue;
        RestoreValue(*statistic, value);
        statistic->lastSyncedValue = value;  // a better value from elsewhere has yet to reach the leaderboard
    }
}

}  // namespace

Task<> PlayfabUtils::SyncProgressWithPlayfab() {
    Debug::Log("Account already there. Syncing local progress with playfab.");
    const auto profile = PlayfabCall(PlayFabAPIMethods::GetPlayerProfile, &PlayFabClient::GetPlayerProfile, {});
    const auto userData =
        PlayfabCall(PlayFabAPIMethods::GetUserData, &PlayFabClient::GetUserData, {.Keys = {StatisticsBackupKey}});
    const auto leaderboards = PlayfabCall(PlayFabAPIMethods::GetPlayerStatistics, &PlayFabClient::GetPlayerStatistics,
                                          {.StatisticNames = NorvikAdapter::gameSettings().GetAllLeaderboards()});
    userData.Watch();
    leaderboards.Watch();
    co_await profile.Ended();
    co_await userData.Ended();
    co_await leaderboards.Ended();

    // Each of these throws its call's failure, before anything has been applied.
    const std::string displayName = profile.Result().PlayerProfile.DisplayName;
    const auto backup = BackupIn(userData.Result());
    const auto leaderboardValues = leaderboards.Result().Statistics;

    RestoreDisplayName(displayName);
    RestoreBackup(backup);
    RestoreLeaderboardValues(leaderboardValues);
    UserData::userStats().Save();
}

}  // namespace Norvik
