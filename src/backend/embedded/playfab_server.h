#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/embedded/call.h"
#include "backend/playfab/playfab_error.h"
#include "backend/playfab/playfab_models.h"

namespace Backend {

class Database;
class Journal;

/// Answers PlayFab's client API.
class PlayFabServer {
public:
    PlayFabServer(Database& database, Journal& journal) : database(database), journal(journal) {}

    WebResponse Answer(Call& call);

    static WebResponse Refusal(const PlayFabError& error);

private:
    /// The id of the player whose ticket came with the request.
    using Player = const std::string&;

    [[noreturn]] static void Refuse(PlayFabErrorCode code, std::string message, int httpCode = 400);
    [[noreturn]] static void RefuseParameter(std::string name, std::string problem);

    Json Dispatch(Call& call);
    std::string Authenticate(const Call& call) const;
    /// Refuses a call that the title's API features keep from game clients.
    void RequireClientAccess(std::string_view name);

    Json Login(const Json& request);
    Json GetPlayerProfile(Player player, const Json& request);
    Json UpdateDisplayName(Player player, const Json& request);
    Json GetUserData(Player player, const Json& request);
    Json UpdateUserData(Player player, const Json& request);
    Json GetTitleData(Player player, const Json& request);
    Json WritePlayerEvent(Player player, const Json& request);
    std::string DisplayNameOf(Player player);

    Json GetStatistics(Player player, const Json& request);
    Json UpdateStatistics(Player player, const Json& request);
    Json GetLeaderboard(Player player, const Json& request);
    Json GetLeaderboardAroundPlayer(Player player, const Json& request);
    Json GetFriendLeaderboard(Player player, const Json& request);
    std::vector<PlayerLeaderboardEntry> Ranking(const Json& request);
    static int ResultCount(const Json& request);

    Json AddCurrency(Player player, const Json& request);
    Json SubtractCurrency(Player player, const Json& request);
    Json GetInventory(Player player, const Json& request);
    Json GetCatalogItems(Player player, const Json& request);
    Json GetStoreItems(Player player, const Json& request);
    Json ChangeBalance(Player player, const Json& request, int sign);
    std::map<std::string, int> Balances(Player player);
    std::string CatalogNamedBy(const Json& request);

    Database& database;
    Journal& journal;
    std::map<std::string, std::string> playerByTicket;
    int eventCount = 0;
};

}  // namespace Backend
