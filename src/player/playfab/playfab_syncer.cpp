#include "player/playfab/playfab_syncer.h"

#include <algorithm>
#include <map>

#include "platform/core/json.h"
#include "player/playfab/playfab_call.h"
#include "player/playfab/raised_flag.h"
#include "player/playfab/statistics_backup.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

using Backend::PlayFabClient;
using Backend::StatisticUpdate;
using Method = PlayFabAPIMethods;

struct Pushes {
    bool wallet = false;
    bool stats = false;
    bool playerData = false;
    bool displayName = false;
    int walletPushesEnded = 0;
    /// The calls that the title keeps from game clients, with its refusal.
    std::map<Method, Backend::PlayFabError> refusedByTitle;
};

Static<Pushes> pushes;

// A new PlayFab title keeps game clients from changing their own balances and posting their own statistics until its
// API features allow it, and those do not change while the app runs. So a call that the title refuses is logged once,
// with the setting that would allow it, and is not sent again in this run: what it would have delivered stays unsynced,
// as in an outage, and goes with a push of a later run.

struct TitleFeature {
    Method method;
    const char* call;
    const char* setting;
};

constexpr TitleFeature TitleFeatures[] = {
    {Method::AddVitualCurrency, "AddUserVirtualCurrency", "AllowClientToAddVirtualCurrency"},
    {Method::SubtractVirtualCurrency, "SubtractUserVirtualCurrency", "AllowClientToSubtractVirtualCurrency"},
    {Method::UpdatePlayerStatistics, "UpdatePlayerStatistics", "AllowClientToPostPlayerStatistics"},
};

bool IsRefusalByTitle(const PlayfabOperationErrorException& error) {
    return error.playfabError.error == Backend::PlayFabErrorCode::APINotEnabledForGameClientAccess;
}

/// Fails as the title did, without asking it again.
void ThrowIfRefusedByTitle(Method method) {
    const auto refused = pushes->refusedByTitle.find(method);
    if (refused != pushes->refusedByTitle.end()) throw PlayfabOperationErrorException(refused->second);
}

void NoteRefusalByTitle(Method method, const Backend::PlayFabError& error) {
    if (!pushes->refusedByTitle.emplace(method, error).second) return;
    const auto feature = std::ranges::find(TitleFeatures, method, &TitleFeature::method);
    if (feature == std::end(TitleFeatures)) return;
    Debug::LogError(
        Format("PlayFab refuses {0} from game clients: the title's API features must allow it ({1}). Until "
               "then, and for the rest of this run, what it would send waits unsynced.",
               feature->call, feature->setting));
}

template <class Result, class Request>
Task<Result> CallUnlessRefusedByTitle(Method method, PlayfabUtils::PlayfabTask<Result, Request> task, Request request) {
    ThrowIfRefusedByTitle(method);
    try {
        co_return co_await PlayfabUtils::PlayfabCall(method, task, std::move(request));
    } catch (const PlayfabOperationErrorException& error) {
        if (IsRefusalByTitle(error)) NoteRefusalByTitle(method, error.playfabError);
        throw;
    }
}

/// Holds the flag up from before the push starts until it ends. A failure has been logged where it happened.
Task<> Run(bool Pushes::* flag, bool silent, std::function<Task<>()> push) {
    const RaisedFlag running((*pushes).*flag);
    try {
        co_await push();
    } catch (const std::exception&) {
        if (!silent) throw;
    }
}

Method ChangeMethod(int change) {
    return change > 0 ? Method::AddVitualCurrency : Method::SubtractVirtualCurrency;
}

Task<Backend::ModifyUserVirtualCurrencyResult> ChangeBalance(const std::string& shortCode, int change) {
    if (change > 0) {
        return CallUnlessRefusedByTitle(
            ChangeMethod(change), &PlayFabClient::AddUserVirtualCurrency,
            Backend::AddUserVirtualCurrencyRequest{.VirtualCurrency = shortCode, .Amount = change});
    }
    return CallUnlessRefusedByTitle(
        ChangeMethod(change), &PlayFabClient::SubtractUserVirtualCurrency,
        Backend::SubtractUserVirtualCurrencyRequest{.VirtualCurrency = shortCode, .Amount = -change});
}

Task<> PushWallet(bool forceSync) {
    UserWallet& wallet = UserData::wallet();
    bool pushed = false;
    std::exception_ptr failure;
    try {
        for (VirtualCurrency& currency : wallet.vCurrencies) {
            if (forceSync || !currency.synced()) pushed |= co_await PlayfabSyncer::SyncCurrency(&currency);
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    ++pushes->walletPushesEnded;
    if (pushed) wallet.Save(true);  // also after a failure, or the next run would send the delivered amounts again
    if (failure) std::rethrow_exception(failure);
}

/// What has no value is not sent.
std::vector<StatisticUpdate> UpdatesOf(const std::vector<UserStatistic*>& statistics) {
    std::vector<StatisticUpdate> updates;
    for (const UserStatistic* statistic : statistics) {
        if (statistic->value) updates.push_back({statistic->statTypeStr(), *statistic->value});
        for (const auto& child : statistic->resettableChildren) {
            if (const auto value = child.GetValueOnPeriod()) updates.push_back({child.leaderboardName(), *value});
        }
    }
    return updates;
}

/// Notes the values that were sent: the statistic may have moved on while they were under way.
void MarkSynced(UserStatistic& statistic, const std::vector<StatisticUpdate>& sent) {
    const auto sentAs = [&](const std::string& name) {
        const auto update = std::ranges::find(sent, name, &StatisticUpdate::StatisticName);
        return update == sent.end() ? std::nullopt : std::optional(update->Value);
    };
    statistic.lastSyncedValue = sentAs(statistic.statTypeStr()).value_or(statistic.lastSyncedValue);
    for (auto& child : statistic.resettableChildren) child.lastSyncedValue = sentAs(child.leaderboardName());
}

std::string TextOf(const std::vector<StatisticUpdate>& updates) {
    Json list = Json::array();
    for (const auto& [name, value] : updates) list.push_back({{"StatisticName", name}, {"Value", value}});
    return ToText(list);
}

Task<> PushStatistics(std::vector<std::string> names) {
    ThrowIfRefusedByTitle(Method::UpdatePlayerStatistics);
    if (!co_await PlayfabUtils::PrepareToPushProgress(Method::UpdatePlayerStatistics)) co_return;

    std::vector<UserStatistic*> statistics;
    for (UserStatistic& statistic : UserData::userStats().stats) {
        if (std::ranges::count(names, statistic.statTypeStr()) > 0) statistics.push_back(&statistic);
    }
    const auto updates = UpdatesOf(statistics);
    if (updates.empty()) co_return;

    Debug::Log("Syncing Leaderboards:" + TextOf(updates));
    co_await CallUnlessRefusedByTitle(Method::UpdatePlayerStatistics, &PlayFabClient::UpdatePlayerStatistics,
                                      Backend::UpdatePlayerStatisticsRequest{.Statistics = updates});
    for (UserStatistic* statistic : statistics) MarkSynced(*statistic, updates);
    UserData::userStats().Save(true);
}

Task<> PushUserData() {
    if (!co_await PlayfabUtils::PrepareToPushProgress(Method::UpdateUserData)) co_return;
    co_await PlayfabUtils::PlayfabCall(Method::UpdateUserData, &PlayFabClient::UpdateUserData,
                                       {.Data = {{StatisticsBackupKey, WriteStatisticsBackup(UserData::userStats())}}});
}

Task<> PushDisplayName(std::string name) {
    Debug::Log("Updating Player Display Name");
    co_await PlayfabUtils::PlayfabCall(Method::UpdateDisplayName, &PlayFabClient::UpdateUserTitleDisplayName,
                                       {.DisplayName = name});
    UserData::preferences().displayNameV2 = std::move(name);
    UserData::preferences().Save();
    Debug::Log("Updating Player Display Name Completed");
}

}  // namespace

bool PlayfabSyncer::syncingWallet() {
    return pushes->wallet;
}

bool PlayfabSyncer::syncingStats() {
    return pushes->stats;
}

bool PlayfabSyncer::syncingPlayerData() {
    return pushes->playerData;
}

bool PlayfabSyncer::updatingDisplayName() {
    return pushes->displayName;
}

int PlayfabSyncer::WalletPushesEnded() {
    return pushes->walletPushesEnded;
}

Task<> PlayfabSyncer::SyncWallet(bool silent, bool forceSync) {
    return Run(&Pushes::wallet, silent, [=] { return PushWallet(forceSync); });
}

Task<bool> PlayfabSyncer::SyncCurrency(VirtualCurrency* currency) {
    if (currency->synced()) co_return false;
    const int change = currency->amountUnsynced;
    ThrowIfRefusedByTitle(ChangeMethod(change));
    const bool isRepeat = std::ranges::count(currency->unansweredPushes, change) > 0;
    if (!isRepeat) {
        currency->unansweredPushes.push_back(change);
        UserData::wallet().Save();
    }
    Backend::ModifyUserVirtualCurrencyResult result;
    try {
        result = co_await ChangeBalance(currency->shortCode, change);
    } catch (const PlayfabOperationErrorException& error) {
        // A refusal is an answer: the server has certainly not applied it.
        if (!isRepeat && IsRefusalByTitle(error)) {
            std::erase(currency->unansweredPushes, change);
            UserData::wallet().Save();
        }
        throw;
    }
    if (!isRepeat) std::erase(currency->unansweredPushes, change);
    currency->amountUnsynced -= result.BalanceChange;
    UserData::CheckWalletAgainstPlayfabCurrentValue(*currency, result.Balance);
    co_return true;
}

Task<> PlayfabSyncer::SyncLeaderboardStatistics(std::vector<std::string> leaderboardStats, bool silent) {
    return Run(&Pushes::stats, silent, std::bind_front(PushStatistics, std::move(leaderboardStats)));
}

Task<> PlayfabSyncer::SyncUserData(bool silent) {
    return Run(&Pushes::playerData, silent, PushUserData);
}

Task<> PlayfabSyncer::UpdateUserDisplayName(std::string newDisplayName, bool silent) {
    return Run(&Pushes::displayName, silent, std::bind_front(PushDisplayName, std::move(newDisplayName)));
}

}  // namespace Norvik
