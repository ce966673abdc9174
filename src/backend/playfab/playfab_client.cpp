#include "backend/playfab/playfab_client.h"

#include "platform/core/json.h"
#include "platform/io/web.h"

namespace Backend {

JSON_RECORD(PlayerProfileModel, PlayerId, DisplayName)
JSON_RECORD(GetPlayerProfileResult, PlayerProfile)
JSON_RECORD(UpdateUserTitleDisplayNameRequest, DisplayName)
JSON_RECORD(UpdateUserTitleDisplayNameResult, DisplayName)
JSON_RECORD(StatisticValue, StatisticName, Value)
JSON_RECORD(UpdatePlayerStatisticsRequest, Statistics)
JSON_RECORD(GetPlayerStatisticsResult, Statistics)
JSON_RECORD(LinkAndroidDeviceIDRequest, AndroidDeviceId)
JSON_RECORD(LinkIOSDeviceIDRequest, DeviceId)
JSON_RECORD(UserDataRecord, Value)
JSON_RECORD(GetUserDataResult, Data)
JSON_RECORD(UpdateUserDataRequest, Data)
JSON_RECORD(AddUserVirtualCurrencyRequest, VirtualCurrency, Amount)
JSON_RECORD(SubtractUserVirtualCurrencyRequest, VirtualCurrency, Amount)
JSON_RECORD(PlayerLeaderboardEntry, Position, PlayFabId, DisplayName, StatValue)
JSON_RECORD(GetLeaderboardRequest, StatisticName, MaxResultsCount, StartPosition)
JSON_RECORD(GetFriendLeaderboardRequest, StatisticName, MaxResultsCount, StartPosition)
JSON_RECORD(GetLeaderboardAroundPlayerRequest, StatisticName, MaxResultsCount)
JSON_RECORD(GetLeaderboardResult, Leaderboard)
JSON_RECORD(GetTitleDataResult, Data)
JSON_RECORD(ItemInstance, ItemId, ItemInstanceId)
JSON_RECORD(GetUserInventoryResult, Inventory, VirtualCurrency)
JSON_RECORD(CatalogItemConsumableInfo, UsageCount, UsagePeriod, UsagePeriodGroup)
JSON_RECORD(CatalogItemBundleInfo, BundledItems)
JSON_RECORD(CatalogItem, ItemId, ItemClass, CatalogVersion, DisplayName, Description, CustomData, VirtualCurrencyPrices,
            Consumable, Bundle)
JSON_RECORD(GetCatalogItemsResult, Catalog)
JSON_RECORD(StoreItem, ItemId, VirtualCurrencyPrices)
JSON_RECORD(StoreMarketingModel, DisplayName, Description)
JSON_RECORD(GetStoreItemsResult, Store, StoreId, CatalogVersion, MarketingData)
JSON_RECORD(WriteEventResponse, EventId)

/// The wallet books what this says, so a missing figure must not pass for 0.
void from_json(const Json& json, ModifyUserVirtualCurrencyResult& result) {
    result = {FieldOr(json, "VirtualCurrency", ""), RequireField<int>(json, "Balance"),
              RequireField<int>(json, "BalanceChange")};
}

namespace {

constexpr double TimeoutSeconds = 20;

struct Session {
    std::string ticket;
    LoginResult login;
};

void from_json(const Json& json, Session& session) {
    session = {RequireField<std::string>(json, "SessionTicket"),
               {RequireField<std::string>(json, "PlayFabId"), FieldOr(json, "NewlyCreated", false)}};
}

/// The service wants a member left out rather than empty.
template <class Value>
Json With(Json body, const char* name, const Value& value) {
    if (!value.empty()) body[name] = value;
    return body;
}

PlayFabError LocalError(PlayFabErrorCode code, std::string message) {
    return {.error = code, .errorName = NameOf(code), .errorMessage = std::move(message)};
}

PlayFabError ErrorOf(const WebResponse& response) {
    if (!response.Answered()) return LocalError(PlayFabErrorCode::ConnectionError, response.Error());
    try {
        const Json answer = ParseJson(response.body);
        PlayFabError error{.error = static_cast<PlayFabErrorCode>(RequireField<int>(answer, "errorCode"))};
        error.errorName = FieldOr(answer, "error", NameOf(error.error));
        ReadField(answer, "errorMessage", error.errorMessage);
        ReadField(answer, "errorDetails", error.errorDetails);
        ReadField(answer, "status", error.httpStatus);
        return error;
    } catch (const JsonError&) {
        // The parser's message quotes the answer, which may hold a ticket.
        return response.Succeeded() ? LocalError(PlayFabErrorCode::JsonParseError, "The answer cannot be read")
                                    : LocalError(PlayFabErrorCode::ServiceUnavailable, response.Error());
    }
}

template <class Result>
std::optional<Result> ResultOf(const WebResponse& response) {
    if (!response.Succeeded()) return std::nullopt;
    try {
        [[maybe_unused]] const Json data = RequireField<Json>(ParseJson(response.body), "data");
        if constexpr (std::is_empty_v<Result>) {
            return Result();
        } else {
            return FromJson<Result>(data);
        }
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

template <class Result>
Task<Result> PlayFabClient::Call(std::string name, Json body) {
    const std::string usedTicket = ticket;
    WebRequest request{.method = "POST",
                       .url = endpoint.address + "Client/" + name,
                       .headers = {{"Content-Type", "application/json"}},
                       .body = ToText(body),
                       .timeout = TimeoutSeconds,
                       .redirectLimit = 0};
    if (!ticket.empty()) request.headers["X-Authorization"] = ticket;

    const WebResponse response = co_await Web::Send(std::move(request)).Taken();
    if (auto result = ResultOf<Result>(response)) co_return std::move(*result);

    if (response.status == 401 && ticket == usedTicket) ticket.clear();
    PlayFabError error = ErrorOf(response);
    error.apiEndpoint = "/Client/" + name;
    error.httpCode = response.status;
    throw PlayFabException(std::move(error));
}

Task<LoginResult> PlayFabClient::LoginWithCustomID(LoginWithCustomIDRequest request) {
    Json body = {
        {"TitleId", endpoint.titleId}, {"CustomId", request.CustomId}, {"CreateAccount", request.CreateAccount}};
    Session session = co_await Call<Session>("LoginWithCustomID", std::move(body));
    ticket = std::move(session.ticket);
    co_return session.login;
}

Task<LinkAndroidDeviceIDResult> PlayFabClient::LinkAndroidDeviceID(LinkAndroidDeviceIDRequest request) {
    return Call<LinkAndroidDeviceIDResult>("LinkAndroidDeviceID", request);
}

Task<LinkIOSDeviceIDResult> PlayFabClient::LinkIOSDeviceID(LinkIOSDeviceIDRequest request) {
    return Call<LinkIOSDeviceIDResult>("LinkIOSDeviceID", request);
}

Task<GetPlayerProfileResult> PlayFabClient::GetPlayerProfile(GetPlayerProfileRequest) {
    return Call<GetPlayerProfileResult>("GetPlayerProfile", Json::object());
}

Task<UpdateUserTitleDisplayNameResult> PlayFabClient::UpdateUserTitleDisplayName(
    UpdateUserTitleDisplayNameRequest request) {
    return Call<UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", request);
}

Task<GetUserDataResult> PlayFabClient::GetUserData(GetUserDataRequest request) {
    return Call<GetUserDataResult>("GetUserData", With(Json::object(), "Keys", request.Keys));
}

Task<UpdateUserDataResult> PlayFabClient::UpdateUserData(UpdateUserDataRequest request) {
    return Call<UpdateUserDataResult>("UpdateUserData", request);
}

Task<WriteEventResponse> PlayFabClient::WritePlayerEvent(WriteClientPlayerEventRequest request) {
    Json body = {{"EventName", request.EventName}};
    if (!request.Body.empty()) body["Body"] = ParseJson(request.Body);
    return Call<WriteEventResponse>("WritePlayerEvent", std::move(body));
}

Task<GetPlayerStatisticsResult> PlayFabClient::GetPlayerStatistics(GetPlayerStatisticsRequest request) {
    return Call<GetPlayerStatisticsResult>("GetPlayerStatistics",
                                           With(Json::object(), "StatisticNames", request.StatisticNames));
}

Task<UpdatePlayerStatisticsResult> PlayFabClient::UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request) {
    return Call<UpdatePlayerStatisticsResult>("UpdatePlayerStatistics", request);
}

Task<GetLeaderboardResult> PlayFabClient::GetLeaderboard(GetLeaderboardRequest request) {
    return Call<GetLeaderboardResult>("GetLeaderboard", request);
}

Task<GetLeaderboardAroundPlayerResult> PlayFabClient::GetLeaderboardAroundPlayer(
    GetLeaderboardAroundPlayerRequest request) {
    return Call<GetLeaderboardAroundPlayerResult>("GetLeaderboardAroundPlayer", request);
}

Task<GetLeaderboardResult> PlayFabClient::GetFriendLeaderboard(GetFriendLeaderboardRequest request) {
    return Call<GetLeaderboardResult>("GetFriendLeaderboard", request);
}

Task<ModifyUserVirtualCurrencyResult> PlayFabClient::AddUserVirtualCurrency(AddUserVirtualCurrencyRequest request) {
    return Call<ModifyUserVirtualCurrencyResult>("AddUserVirtualCurrency", request);
}

Task<ModifyUserVirtualCurrencyResult> PlayFabClient::SubtractUserVirtualCurrency(
    SubtractUserVirtualCurrencyRequest request) {
    return Call<ModifyUserVirtualCurrencyResult>("SubtractUserVirtualCurrency", request);
}

Task<GetUserInventoryResult> PlayFabClient::GetUserInventory(GetUserInventoryRequest) {
    return Call<GetUserInventoryResult>("GetUserInventory", Json::object());
}

Task<GetTitleDataResult> PlayFabClient::GetTitleData(GetTitleDataRequest request) {
    return Call<GetTitleDataResult>("GetTitleData", With(Json::object(), "Keys", request.Keys));
}

Task<GetCatalogItemsResult> PlayFabClient::GetCatalogItems(GetCatalogItemsRequest request) {
    return Call<GetCatalogItemsResult>("GetCatalogItems",
                                       With(Json::object(), "CatalogVersion", request.CatalogVersion));
}

Task<GetStoreItemsResult> PlayFabClient::GetStoreItems(GetStoreItemsRequest request) {
    return Call<GetStoreItemsResult>("GetStoreItems",
                                     With({{"StoreId", request.StoreId}}, "CatalogVersion", request.CatalogVersion));
}

}  // namespace Backend
