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
///
/// The restore. The statistics record may lack progress that the player's account holds: when it is made anew, its
/// file missing or unreadable, and when the preferences have lost the account's id. Either way the record holds a
/// `PendingRestore`. A login that creates the account ends it, as there is nothing to restore; after any other login
/// the restore is due, and no statistic is pushed until it has merged the account's backup and leaderboard into the
/// record, since a push would overwrite them with less. A record made anew counted only what came after the loss, so
/// each sum is added to the account's; one that was kept counted the account's events too, and keeps the greater. The
/// merge ends the restore in the same save, so nothing is added twice. What the account does not have reads as empty.
/// A restore that fails is tried again before each push and at each start, and after `RestoreTries` starts at which it
/// failed it is given up, logged once, and the local values are pushed.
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

    /// Logs in and tries a restore that is due again. False while the backup must not be overwritten.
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
