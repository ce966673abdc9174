#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "backend/embedded/database.h"
#include "backend/embedded/playfab_server.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr int DefaultResultCount = 10;
constexpr int MaxResultCount = 100;

/// When the statistic was last reset. The end of its name tells its period; periods are in UTC, weeks start on Monday.
std::int64_t LastReset(std::string_view statistic) {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds(DateTime::UtcNow().ToUnixMilliseconds())};
    const sys_days today = floor<days>(now);
    const auto at = [](sys_time<milliseconds> time) { return time.time_since_epoch().count(); };

    if (statistic.ends_with("_Hourly")) return at(floor<hours>(now));
    if (statistic.ends_with("_Daily")) return at(today);
    if (statistic.ends_with("_Weekly")) return at(today - (weekday(today) - Monday));
    if (statistic.ends_with("_Monthly")) return at(today - (year_month_day(today).day() - day(1)));
    return std::numeric_limits<std::int64_t>::min();
}

Json Page(const std::vector<PlayerLeaderboardEntry>& ranking, int first, int count) {
    Json entries = Json::array();
    for (auto index = std::max(first, 0); index < std::ssize(ranking) && std::ssize(entries) < count; ++index) {
        const PlayerLeaderboardEntry& entry = ranking[index];
        entries.push_back({{"Position", index},
                           {"PlayFabId", entry.PlayFabId},
                           {"DisplayName", entry.DisplayName},
                           {"StatValue", entry.StatValue}});
    }
    return {{"Leaderboard", entries}};
}

}  // namespace

Json PlayFabServer::GetStatistics(Player player, const Json& request) {
    const auto wanted = FieldOr(request, "StatisticNames", std::vector<std::string>());
    Json statistics = Json::array();
    database.ForEach(
        "SELECT name, value, updated FROM statistics WHERE player = ? ORDER BY name",
        [&](const Row& row) {
            const std::string name = row.Text(0);
            const bool isWanted = wanted.empty() || std::ranges::count(wanted, name);
            if (isWanted && row.Integer(2) >= LastReset(name)) {
                statistics.push_back({{"StatisticName", name}, {"Value", row.Integer(1)}});
            }
        },
        player);
    return {{"Statistics", statistics}};
}

Json PlayFabServer::UpdateStatistics(Player player, const Json& request) {
    database.Transaction([&] {
        for (const Json& update : RequireField<std::vector<Json>>(request, "Statistics")) {
            database.Run("REPLACE INTO statistics VALUES (?, ?, ?, ?)",
                         RequireField<std::string>(update, "StatisticName"), player, RequireField<int>(update, "Value"),
                         DateTime::UtcNow().ToUnixMilliseconds());
        }
    });
    return Json::object();
}

/// Everybody with a value in the current period, the best first; of two equals, the one who got there first.
std::vector<PlayerLeaderboardEntry> PlayFabServer::Ranking(const Json& request) {
    const auto statistic = RequireField<std::string>(request, "StatisticName");
    std::vector<PlayerLeaderboardEntry> ranking;
    database.ForEach(
        R"(SELECT id, display_name, value FROM statistics JOIN players ON id = player
           WHERE name = ? AND (updated IS NULL OR updated >= ?) ORDER BY value DESC, updated, id)",
        [&](const Row& row) {
            ranking.push_back(
                {.PlayFabId = row.Text(0), .DisplayName = row.Text(1), .StatValue = static_cast<int>(row.Integer(2))});
        },
        statistic, LastReset(statistic));
    return ranking;
}

int PlayFabServer::ResultCount(const Json& request) {
    const int count = FieldOr(request, "MaxResultsCount", DefaultResultCount);
    if (count < 1 || count > MaxResultCount) {
        RefuseParameter("MaxResultsCount", fmt::format("The count is from 1 to {}.", MaxResultCount));
    }
    return count;
}

Json PlayFabServer::GetLeaderboard(Player, const Json& request) {
    return Page(Ranking(request), FieldOr(request, "StartPosition", 0), ResultCount(request));
}

Json PlayFabServer::GetLeaderboardAroundPlayer(Player player, const Json& request) {
    const int count = ResultCount(request);
    const auto ranking = Ranking(request);
    const auto own = std::ranges::find(ranking, player, &PlayerLeaderboardEntry::PlayFabId);
    if (own == ranking.end()) return Page({{.PlayFabId = player, .DisplayName = DisplayNameOf(player)}}, 0, count);
    return Page(ranking, static_cast<int>(std::min(own - ranking.begin() - count / 2, std::ssize(ranking) - count)),
                count);
}

/// Nobody has friends here, so the player is alone on this board.
Json PlayFabServer::GetFriendLeaderboard(Player player, const Json& request) {
    auto ranking = Ranking(request);
    std::erase_if(ranking, [&](const PlayerLeaderboardEntry& entry) { return entry.PlayFabId != player; });
    return Page(ranking, FieldOr(request, "StartPosition", 0), ResultCount(request));
}

}  // namespace Backend
