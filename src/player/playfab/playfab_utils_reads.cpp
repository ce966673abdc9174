#include "platform/core/json.h"
#include "player/playfab/playfab_call.h"
#include "player/playfab/playfab_syncer.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

using namespace Backend;
using Method = PlayFabAPIMethods;

template <class Result, class Request>
PlayfabUtils::Answer<Result> Ask(Method method, PlayfabUtils::PlayfabTask<Result, Request> task, Request request,
                                 bool silent) {
    try {
        co_return co_await PlayfabUtils::PlayfabCall(method, task, std::move(request));
    } catch (const std::exception&) {
        if (!silent) throw;
    }
    co_return std::nullopt;
}

}  // namespace

PlayfabUtils::Answer<GetCatalogItemsResult> PlayfabUtils::GetCatalogItems(std::string catalogVersion, bool silent) {
    auto result = co_await Ask(Method::GetCatalogItems, &PlayFabClient::GetCatalogItems,
                               {.CatalogVersion = std::move(catalogVersion)}, silent);
    if (result) UserData::UpdateCatalogItems(*result);
    co_return result;
}

PlayfabUtils::Answer<GetStoreItemsResult> PlayfabUtils::GetStoreItems(std::string storeName, bool silent) {
    return Ask(Method::GetStoreItems, &PlayFabClient::GetStoreItems, {.StoreId = std::move(storeName)}, silent);
}

PlayfabUtils::Answer<GetUserInventoryResult> PlayfabUtils::GetUserInventory(bool silent) {
    const int pushesBefore = PlayfabSyncer::WalletPushesEnded();
    auto result = co_await Ask(Method::GetUserInventory, &PlayFabClient::GetUserInventory, {}, silent);

    // A balance read beside a push may or may not include it, and would credit gems twice or refund a spend.
    const bool crossedAPush = PlayfabSyncer::syncingWallet() || PlayfabSyncer::WalletPushesEnded() != pushesBefore;
    if (result && !crossedAPush) UserData::UpdateUserInventory(*result);
    co_return result;
}

PlayfabUtils::Answer<GetLeaderboardResult> PlayfabUtils::GetLeaderboard(std::string statisticName, bool silent,
                                                                        int maxResultsCount) {
    return Ask(Method::GetPlayerLeaderboard, &PlayFabClient::GetLeaderboard,
               {.StatisticName = std::move(statisticName), .MaxResultsCount = maxResultsCount}, silent);
}

PlayfabUtils::Answer<GetLeaderboardAroundPlayerResult> PlayfabUtils::GetLeaderboardAroundPlayer(
    std::string statisticName, bool silent, int maxResultsCount) {
    return Ask(Method::GetLeaderboardAroundPlayer, &PlayFabClient::GetLeaderboardAroundPlayer,
               {.StatisticName = std::move(statisticName), .MaxResultsCount = maxResultsCount}, silent);
}

PlayfabUtils::Answer<GetTitleDataResult> PlayfabUtils::GetTitleData(std::vector<std::string> keys, bool silent) {
    auto result = co_await Ask(Method::GetTitleData, &PlayFabClient::GetTitleData, {.Keys = std::move(keys)}, silent);
    if (result) UserData::achievements().UpdateFromTitleData(*result);
    co_return result;
}

PlayfabUtils::Answer<WriteEventResponse> PlayfabUtils::WritePlayerEvent(CustomEventTypes eventName, Json eventData,
                                                                        bool silent) {
    return Ask(Method::WritePlayerEvent, &PlayFabClient::WritePlayerEvent,
               {.EventName = NameOf(eventName), .Body = eventData.is_null() ? "" : ToText(eventData)}, silent);
}

}  // namespace Norvik
