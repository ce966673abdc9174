#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/playfab/playfab_models.h"
#include "platform/core/event.h"
#include "platform/core/json_fwd.h"
#include "platform/core/static.h"
#include "platform/core/task.h"
#include "player/playfab/playfab_exceptions.h"

namespace Backend {
class PlayFabClient;
}

namespace Norvik {

enum class CustomEventTypes { none, Client_StoreVisit, Client_FriendAdded };

/// The one road to PlayFab: the login, the restore of lost records, and the reads.
///
/// An operation fails with `PlayfabOperationErrorException` or `PlayfabOperationNoInternetReachException`, which is
/// logged here. A `silent` one yields nothing instead.
class PlayfabUtils {
public:
    template <class Result>
    using Answer = Task<std::optional<Result>>;

    /// One of the client's calls, such as `&PlayFabClient::GetUserData`.
    template <class Result, class Request>
    using PlayfabTask = Task<Result> (Backend::PlayFabClient::*)(Request);

    static inline Static<Event<const Backend::LoginResult&>> OnLoginSuccess;

    /// True while `CheckNetworkAndLogin` runs, a restore included.
    static bool tryingToLogin();
    /// False when offline, when another login is running, or when a silent one fails.
    static Task<bool> CheckNetworkAndLogin(PlayFabAPIMethods targetOperation, bool silent);
    static Task<> Login(bool showLoadingPrompt);

    /// Logs in and tries an outstanding restore again. False while the backup must not be overwritten.
    static Task<bool> PrepareToPushProgress(PlayFabAPIMethods targetOperation);
    /// Merges the display name and the statistics that the account holds into the local records.
    static Task<> SyncProgressWithPlayfab();

    /// Logs in if need be and sends the request under the silent spinner. Defined in playfab_call.h.
    template <class Result, class Request>
    static Task<Result> PlayfabCall(PlayFabAPIMethods playfabMethod, PlayfabTask<Result, Request> customTask,
                                    Request playfabRequest);

    /// Also fills the catalog cache.
    static Answer<Backend::GetCatalogItemsResult> GetCatalogItems(std::string catalogVersion, bool silent);
    static Answer<Backend::GetStoreItemsResult> GetStoreItems(std::string storeName, bool silent);
    /// Also checks the wallet against the server's balance.
    static Answer<Backend::GetUserInventoryResult> GetUserInventory(bool silent);
    static Answer<Backend::GetLeaderboardResult> GetLeaderboard(std::string statisticName, bool silent,
                                                                int maxResultsCount);
    static Answer<Backend::GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(std::string statisticName,
                                                                                        bool silent,
                                                                                        int maxResultsCount);
    /// Also takes in the achievement definitions.
    static Answer<Backend::GetTitleDataResult> GetTitleData(std::vector<std::string> keys, bool silent);
    static Answer<Backend::WriteEventResponse> WritePlayerEvent(CustomEventTypes eventName, Json eventData,
                                                                bool silent);

private:
    /// Ends once the client is logged in, or throws why it is not.
    static Task<> RequireLogin(PlayFabAPIMethods targetOperation);
    static Task<> RequestLogin(bool showLoadingPrompt);
    static Task<> RestoreLostProgress();

    /// Tells the UI and throws.
    [[noreturn]] static void ReportRefusal(const Backend::PlayFabError& error);
};

}  // namespace Norvik
