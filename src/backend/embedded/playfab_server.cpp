#include "backend/embedded/playfab_server.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/embedded/content.h"
#include "backend/embedded/database.h"
#include "backend/embedded/journal.h"
#include "platform/core/json.h"
#include "platform/io/cipher.h"

namespace Backend {
namespace {

constexpr std::size_t ShortestDisplayName = 3;
constexpr std::size_t LongestDisplayName = 25;

/// The members of `all` that the request's "Keys" name; no keys stand for all.
Json SelectKeys(Json all, const Json& request) {
    const auto keys = FieldOr(request, "Keys", std::vector<std::string>());
    if (keys.empty()) return all;
    Json selected = Json::object();
    for (const std::string& key : keys) {
        if (all.contains(key)) selected[key] = all[key];
    }
    return selected;
}

}  // namespace

WebResponse PlayFabServer::Answer(Call& call) {
    try {
        return JsonResponse({{"code", 200}, {"status", "OK"}, {"data", Dispatch(call)}});
    } catch (const PlayFabException& refusal) {
        return Refusal(refusal.error);
    } catch (const JsonError& error) {
        return Refusal({.error = PlayFabErrorCode::InvalidParams, .errorMessage = error.what(), .httpCode = 400});
    }
}

WebResponse PlayFabServer::Refusal(const PlayFabError& error) {
    const char* status = error.httpCode == 400 ? "BadRequest" : error.httpCode == 401 ? "Unauthorized" : "ServerError";
    return JsonResponse({{"code", error.httpCode},
                         {"status", status},
                         {"error", NameOf(error.error)},
                         {"errorCode", static_cast<int>(error.error)},
                         {"errorMessage", error.errorMessage},
                         {"errorDetails", error.errorDetails}},
                        error.httpCode);
}

void PlayFabServer::Refuse(PlayFabErrorCode code, std::string message, int httpCode) {
    throw PlayFabException({.error = code, .errorMessage = std::move(message), .httpCode = httpCode});
}

void PlayFabServer::RefuseParameter(std::string name, std::string problem) {
    throw PlayFabException({.error = PlayFabErrorCode::InvalidParams,
                            .errorMessage = "Invalid input parameters",
                            .errorDetails = {{name, {std::move(problem)}}},
                            .httpCode = 400});
}

Json PlayFabServer::Dispatch(Call& call) {
    using Operation = Json (PlayFabServer::*)(Player, const Json&);
    static constexpr std::pair<std::string_view, Operation> Operations[] = {
        {"GetPlayerProfile", &PlayFabServer::GetPlayerProfile},
        {"UpdateUserTitleDisplayName", &PlayFabServer::UpdateDisplayName},
        {"GetUserData", &PlayFabServer::GetUserData},
        {"UpdateUserData", &PlayFabServer::UpdateUserData},
        {"GetTitleData", &PlayFabServer::GetTitleData},
        {"WritePlayerEvent", &PlayFabServer::WritePlayerEvent},
        {"GetPlayerStatistics", &PlayFabServer::GetStatistics},
        {"UpdatePlayerStatistics", &PlayFabServer::UpdateStatistics},
        {"GetLeaderboard", &PlayFabServer::GetLeaderboard},
        {"GetLeaderboardAroundPlayer", &PlayFabServer::GetLeaderboardAroundPlayer},
        {"GetFriendLeaderboard", &PlayFabServer::GetFriendLeaderboard},
        {"AddUserVirtualCurrency", &PlayFabServer::AddCurrency},
        {"SubtractUserVirtualCurrency", &PlayFabServer::SubtractCurrency},
        {"GetUserInventory", &PlayFabServer::GetInventory},
        {"GetCatalogItems", &PlayFabServer::GetCatalogItems},
        {"GetStoreItems", &PlayFabServer::GetStoreItems},
    };

    const std::string name = call.IsPost() && call.Take({"Client"}) ? call.TakeSegment() : "";
    if (name == "LoginWithCustomID") return Login(call.Body());
    for (const auto& [operationName, operation] : Operations) {
        if (name != operationName) continue;
        const std::string player = Authenticate(call);
        RequireClientAccess(name);
        return (this->*operation)(player, call.Body());
    }
    Refuse(PlayFabErrorCode::APINotFound, "There is no such call");
}

void PlayFabServer::RequireClientAccess(std::string_view name) {
    // The title's API features, all off on a new title, as on the service.
    static constexpr std::pair<std::string_view, const char*> Features[] = {
        {"AddUserVirtualCurrency", "AllowClientToAddVirtualCurrency"},
        {"SubtractUserVirtualCurrency", "AllowClientToSubtractVirtualCurrency"},
        {"UpdatePlayerStatistics", "AllowClientToPostPlayerStatistics"},
    };
    const auto feature = std::ranges::find(Features, name, &std::pair<std::string_view, const char*>::first);
    if (feature == std::end(Features)) return;
    const Json features = FieldOr(ContentFile(database, "playfab/title"), "ApiFeatures", Json::object());
    if (!FieldOr(features, feature->second, false)) {
        Refuse(PlayFabErrorCode::APINotEnabledForGameClientAccess,
               fmt::format("The title does not let game clients call {}; its API features must allow it", name));
    }
}

std::string PlayFabServer::Authenticate(const Call& call) const {
    const std::string ticket = call.Header("X-Authorization");
    if (ticket.empty()) Refuse(PlayFabErrorCode::NotAuthenticated, "This call needs a login", 401);
    const auto session = playerByTicket.find(ticket);
    if (session == playerByTicket.end()) Refuse(PlayFabErrorCode::InvalidSessionTicket, "Unknown session ticket", 401);
    return session->second;
}

Json PlayFabServer::Login(const Json& request) {
    const std::string customId = FieldOr(request, "CustomId", "");
    if (FieldOr(request, "TitleId", "").empty()) Refuse(PlayFabErrorCode::InvalidTitleId, "Invalid title id");
    if (customId.empty()) RefuseParameter("CustomId", "A custom id is required.");

    const std::string player = ToUpper(ToHex(Cipher::Sha256(customId).substr(0, 8)));
    const bool isNew = !database.Integer("SELECT 1 FROM players WHERE id = ?", player);
    if (isNew) {
        if (!FieldOr(request, "CreateAccount", false)) Refuse(PlayFabErrorCode::AccountNotFound, "User not found");
        database.Run("INSERT INTO players VALUES (?, ?, '')", player, customId);
    }
    const std::string ticket = NewSecret();
    playerByTicket[ticket] = player;
    return {{"SessionTicket", ticket}, {"PlayFabId", player}, {"NewlyCreated", isNew}};
}

std::string PlayFabServer::DisplayNameOf(Player player) {
    return database.Text("SELECT display_name FROM players WHERE id = ?", player).value_or("");
}

Json PlayFabServer::GetPlayerProfile(Player player, const Json&) {
    return {{"PlayerProfile", {{"PlayerId", player}, {"DisplayName", DisplayNameOf(player)}}}};
}

Json PlayFabServer::UpdateDisplayName(Player player, const Json& request) {
    const std::string name = FieldOr(request, "DisplayName", "");
    if (const auto length = Utf8Length(name); length < ShortestDisplayName || length > LongestDisplayName) {
        RefuseParameter("DisplayName", fmt::format("A display name has from {} to {} characters.", ShortestDisplayName,
                                                   LongestDisplayName));
    }
    if (database.Integer("SELECT 1 FROM players WHERE display_name = ? COLLATE NOCASE AND id != ?", name, player)) {
        Refuse(PlayFabErrorCode::NameNotAvailable, "Name not available");
    }
    database.Run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
    return {{"DisplayName", name}};
}

Json PlayFabServer::GetUserData(Player player, const Json& request) {
    Json data = Json::object();
    database.ForEach(
        "SELECT key, value FROM user_data WHERE player = ?",
        [&](const Row& row) { data[row.Text(0)]["Value"] = row.Text(1); }, player);
    return {{"Data", SelectKeys(std::move(data), request)}};
}

Json PlayFabServer::UpdateUserData(Player player, const Json& request) {
    database.Transaction([&] {
        for (const auto& [key, value] : RequireField<TextMap>(request, "Data")) {
            database.Run("REPLACE INTO user_data VALUES (?, ?, ?)", player, key, value);
        }
    });
    return Json::object();
}

Json PlayFabServer::GetTitleData(Player, const Json& request) {
    return {{"Data", SelectKeys(MergedContent(database, TitleDataFolder), request)}};
}

Json PlayFabServer::WritePlayerEvent(Player, const Json& request) {
    journal.Write(Service::PlayFab, "event", RequireField<std::string>(request, "EventName"),
                  FieldOr(request, "Body", Json::object()));
    return {{"EventId", std::to_string(++eventCount)}};
}

}  // namespace Backend
