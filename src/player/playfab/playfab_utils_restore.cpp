#include <map>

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

/// Folds in another copy of what the account holds. The backup and the leaderboard have counted the same events, so of
/// two sums the greater is the later.
void Hold(const UserStatistic& statistic, std::optional<int>& held, int value) {
    held = statistic.aggregate == StatisticAggregate::Sum && held ? std::max(*held, value)
                                                                  : Fold(statistic.aggregate, held, value);
}

/// A record made anew counts only what came after the loss, which a sum adds to the account's. One that was kept has
/// counted the account's events too, and a sum takes the greater.
void RestoreValue(UserStatistic& statistic, int held, bool intoNewRecord) {
    if (statistic.aggregate == StatisticAggregate::Sum && !intoNewRecord) {
        if (statistic.value >= held) return;
        statistic.value.reset();
    }
    statistic.UpdateStatistic(held, true);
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

/// An empty answer where the account has nothing to read. Throws the read's other failures.
template <class Result>
Result UnlessNotFound(const Task<Result>& read) {
    try {
        return read.Result();
    } catch (const PlayfabOperationErrorException& failure) {
        const Backend::PlayFabError& error = failure.playfabError;
        if (error.error != Backend::PlayFabErrorCode::AccountNotFound && !error.errorName.ends_with("NotFound") &&
            !error.errorName.ends_with("DoesNotExist")) {
            throw;
        }
        return {};
    }
}

void RestoreStatistics(const std::vector<UserStatisticHelperClass>& backup,
                       const std::vector<Backend::StatisticValue>& leaderboardValues, bool intoNewRecord) {
    std::map<UserStatistic*, std::optional<int>> held;
    for (const auto& [name, value, achievements] : backup) {
        UserStatistic* statistic = BuiltInStatistic(name);
        if (!statistic) continue;
        if (value) Hold(*statistic, held[statistic], *value);
        for (const auto& item : achievements) statistic->ConnectedAchievement(item.nameKey) = item;
    }
    std::map<UserStatistic*, int> onLeaderboard;
    for (const auto& [name, value] : leaderboardValues) {
        UserStatistic* statistic = BuiltInStatistic(name);
        if (!statistic) continue;
        Hold(*statistic, held[statistic], value);
        onLeaderboard[statistic] = value;
    }
    for (const auto& [statistic, value] : held) {
        if (value) RestoreValue(*statistic, *value, intoNewRecord);
    }
    // A better value from elsewhere has yet to reach the leaderboard.
    for (const auto& [statistic, value] : onLeaderboard) statistic->lastSyncedValue = value;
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
    const std::string displayName = UnlessNotFound(profile).PlayerProfile.DisplayName;
    const auto backup = BackupIn(UnlessNotFound(userData));
    const auto leaderboardValues = UnlessNotFound(leaderboards).Statistics;

    UserStatistics& statistics = UserData::userStats();
    RestoreDisplayName(displayName);
    RestoreStatistics(backup, leaderboardValues, statistics.pendingRestore && statistics.pendingRestore->intoNewRecord);
    // In the save that holds what it merged: a sum must not be added twice.
    statistics.pendingRestore.reset();
    statistics.Save();
}

}  // namespace Norvik
