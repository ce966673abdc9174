#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/statistics/user_statistic.h"

namespace Norvik {

class UserStatistics;

/// The key of PlayFab's user data under which the statistics are backed up.
inline const std::string StatisticsBackupKey = "UserStatsJson";

/// One statistic in the backup.
struct UserStatisticHelperClass {
    std::string statTypeStr;
    std::optional<int> value;
    std::vector<AchievementListItem> connectedAchievements;
};

std::string WriteStatisticsBackup(const UserStatistics& statistics);
/// Throws JsonError.
std::vector<UserStatisticHelperClass> ParseStatisticsBackup(std::string_view text);

}  // namespace Norvik
