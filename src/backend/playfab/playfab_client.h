#pragma once

#include <string>

#include "backend/endpoints.h"
#include "backend/playfab/playfab_error.h"
#include "backend/playfab/playfab_models.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Backend {

/// PlayFab's client API. A call that is refused, or gets no readable answer, throws `PlayFabException`.
class PlayFabClient : public Owner {
public:
    explicit PlayFabClient(PlayFabEndpoint endpoint) : endpoint(std::move(endpoint)) {}

    /// True from a login until the service refuses its ticket.
    bool IsClientLoggedIn() const { return !ticket.empty(); }
    Task<LoginResult> LoginWithCustomID(LoginWithCustomIDRequest request);
    Task<LinkAndroidDeviceIDResult> LinkAndroidDeviceID(LinkAndroidDeviceIDRequest request);
    Task<LinkIOSDeviceIDResult> LinkIOSDeviceID(LinkIOSDeviceIDRequest request);

    Task<GetPlayerProfileResult> GetPlayerProfile(GetPlayerProfileRequest request);
    Task<UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request);
    Task<GetUserDataResult> GetUserData(GetUserDataRequest request);
    Task<UpdateUserDataResult> UpdateUserData(UpdateUserDataRequest request);
    Task<WriteEventResponse> WritePlayerEvent(WriteClientPlayerEventRequest request);

    Task<GetPlayerStatisticsResult> GetPlayerStatistics(GetPlayerStatisticsRequest request);
    Task<UpdatePlayerStatisticsResult> UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request);
    Task<GetLeaderboardResult> GetLeaderboard(GetLeaderboardRequest request);
    Task<GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(GetLeaderboardAroundPlayerRequest request);
    Task<GetLeaderboardResult> GetFriendLeaderboard(GetFriendLeaderboardRequest request);

    Task<ModifyUserVirtualCurrencyResult> AddUserVirtualCurrency(AddUserVirtualCurrencyRequest request);
    Task<ModifyUserVirtualCurrencyResult> SubtractUserVirtualCurrency(SubtractUserVirtualCurrencyRequest request);
    Task<GetUserInventoryResult> GetUserInventory(GetUserInventoryRequest request);

    Task<GetTitleDataResult> GetTitleData(GetTitleDataRequest request);
    Task<GetCatalogItemsResult> GetCatalogItems(GetCatalogItemsRequest request);
    Task<GetStoreItemsResult> GetStoreItems(GetStoreItemsRequest request);

private:
    template <class Result>
    Task<Result> Call(std::string name, Json body);

    PlayFabEndpoint endpoint;
    std::string ticket;
};

}  // namespace Backend
