#include "player/playfab/statistics_backup.h"

#include "platform/core/json.h"
#include "player/statistics/user_statistics.h"

namespace Norvik {

JSON_RECORD(UserStatisticHelperClass, statTypeStr, value, connectedAchievements)

std::string WriteStatisticsBackup(const UserStatistics& statistics) {
    Json backup = Json::array();
    for (const UserStatistic& statistic : statistics.stats) {
        backup.push_back(
            UserStatisticHelperClass{statistic.statTypeStr(), statistic.value, statistic.connectedAchievements});
    }
    return ToText(backup);
}

std::vector<UserStatisticHelperClass> ParseStatisticsBackup(std::string_view text) {
    return FromJson<std::vector<UserStatisticHelperClass>>(ParseJson(text));
}

}  // namespace Norvik
