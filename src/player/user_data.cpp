#include "player/user_data.h"

#include <algorithm>
#include <map>

#include "analytics/analytics_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/tutorial/onboarding_config_firestore.h"
#include "monetization/store/iap_controller.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/preferences.h"
#include "player/firebase/firestore_controller.h"
#include "player/playfab/playfab_utils.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

/// Where earlier versions noted a restore that was due.
constexpr std::string_view RestorePendingKey = "PlayfabRestorePending";

struct Hub : Owner {
    ObjectLocalFile<UserUniqueID> uniqueId{"UniqueID"};
    ObjectLocalFile<UserPreferences> preferences{"Prefs"};
    ObjectLocalFile<UserWallet> wallet{"Wallet"};
    ObjectLocalFile<UserStatistics> statistics{"Stats"};
    ObjectLocalFile<UserLocalization> localization{"Localization"};
    ObjectLocalFile<UserTutorial> tutorial{"Tutorial"};
    ObjectLocalFile<UserAchievements> achievements{"Achievements"};

    std::map<std::string, Backend::CatalogItem, std::less<>> catalogItems;
    OnboardingConfigFirestore onboardingConfig;
    /// Every record has been loaded and has taken in this start.
    bool loaded = false;
};

Static<Hub> hub;

template <class T>
T& RecordOf(const ObjectLocalFile<T>& file) {
    if (!file.instance) throw std::logic_error(file.GetRelativeFileName() + " is used before UserData::Initialize");
    return *file.instance;
}

/// Tells whether the record is new, because its file is missing or cannot be read.
template <class T>
bool LoadOrCreate(ObjectLocalFile<T>& file) {
    try {
        if (file.Load()) return false;
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    file.CreateInstance();
    return true;
}

/// A new player gets the starting gems, all unsynced. A wallet whose file was lost is rebuilt from the copy that the
/// statistics keep; without one, a player whom PlayFab knows starts with nothing, and the server's balance comes in at
/// the login, when the wallet is checked against it.
void CreateWallet() {
    UserWallet& wallet = UserData::wallet();
    const UserStatistics& statistics = UserData::userStats();
    if (!statistics.walletCopy.empty()) {
        wallet.Rebuild(statistics.walletCopy, statistics.walletTotalsCounted);
    } else if (!UserData::playfabPlayerId().empty()) {
        wallet.Rebuild({UserWallet::EmptyDefaultCurrency()}, statistics.walletTotalsCounted);
    } else {
        wallet.CreateDefaultCurrency();
    }
}

}  // namespace

void UserData::Initialize() {
    if (LoadOrCreate(hub->uniqueId)) uniqueId().SaveNewUniqueID();
    const bool newInstall = LoadOrCreate(hub->preferences);
    preferences().Initialize(newInstall);
    const bool walletIsNew = LoadOrCreate(hub->wallet);
    if (LoadOrCreate(hub->statistics)) {
        // New statistics count from here on: what the wallet moved before is not theirs to count again, and what the
        // player's account holds is theirs to add.
        userStats().walletTotalsCounted = wallet().gemTotals;
        userStats().pendingRestore = PendingRestore{.intoNewRecord = true};
    }
    if (Preferences::HasKey(RestorePendingKey)) {
        if (!userStats().pendingRestore) userStats().pendingRestore.emplace();
        Preferences::DeleteKey(RestorePendingKey);
    }
    if (walletIsNew) CreateWallet();
    LoadOrCreate(hub->localization);
    LoadOrCreate(hub->tutorial);
    if (LoadOrCreate(hub->achievements)) Debug::Log("Creating User Achievements");

    for (INVLoadable* record :
         std::initializer_list<INVLoadable*>{&uniqueId(), &preferences(), &wallet(), &userStats(), &userLocalization(),
                                             &userTutorial(), &achievements()}) {
        record->OnLoad();
    }
    hub->loaded = true;
    // The previous run may have ended between the saves of the wallet and of the statistics, or during matchmaking.
    wallet().ReturnHeldEntryFee();
    userStats().CountWalletTotals(wallet());
    Debug::Log("UserData FinishedLoading");

    NV_FirestoreController::instance().OnInitialized.Add(*hub, [] { OnFirebaseInitialized(); });
}

UserUniqueID& UserData::uniqueId() {
    return RecordOf(hub->uniqueId);
}

UserPreferences& UserData::preferences() {
    return RecordOf(hub->preferences);
}

UserWallet& UserData::wallet() {
    return RecordOf(hub->wallet);
}

UserStatistics& UserData::userStats() {
    return RecordOf(hub->statistics);
}

UserLocalization& UserData::userLocalization() {
    return RecordOf(hub->localization);
}

UserTutorial& UserData::userTutorial() {
    return RecordOf(hub->tutorial);
}

UserAchievements& UserData::achievements() {
    return RecordOf(hub->achievements);
}

const std::string& UserData::playfabPlayerId() {
    return preferences().playfabPlayerId;
}

void UserData::SetPlayfabPlayerId(std::string id) {
    preferences().playfabPlayerId = std::move(id);
    preferences().Save(true);
}

bool UserData::OldUser() {
    return preferences().AppVersionSemantic != preferences().AppInstallVersionSemantic;
}

const OnboardingConfigFirestore& UserData::onboardingConfig() {
    return hub->onboardingConfig;
}

Task<> UserData::OnFirebaseInitialized() {
    try {
        hub->onboardingConfig = co_await OnboardingConfigFirestore::Load();
        CheckOnboardingCompletion();
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
}

void UserData::CheckOnboardingCompletion() {
    if (NV_FirestoreController::instance().IsReady() && onboardingConfig().OnboardingComplete()) {
        NV_AnalyticsManager::instance().OnboardingComplete();
    }
}

Task<> UserData::GetCatalogItems(std::string catalogName, bool silent) {
    if (hub->catalogItems.empty()) co_await PlayfabUtils::GetCatalogItems(std::move(catalogName), silent);
}

void UserData::UpdateCatalogItems(const Backend::GetCatalogItemsResult& result) {
    hub->catalogItems.clear();
    for (const auto& item : result.Catalog) hub->catalogItems[Trim(item.ItemId)] = item;
    NV_IAPController::instance().Initialize(result.Catalog);
}

const Backend::CatalogItem* UserData::GetCatalogItemById(std::string_view itemId) {
    const auto item = hub->catalogItems.find(Trim(itemId));
    return itemId.empty() || item == hub->catalogItems.end() ? nullptr : &item->second;
}

void UserData::GetUserInventory(bool silent) {
    PlayfabUtils::GetUserInventory(silent);
}

void UserData::UpdateUserInventory(const Backend::GetUserInventoryResult& result) {
    const auto gems = result.VirtualCurrency.find(NameOf(NV_Currencies::GE));
    if (gems != result.VirtualCurrency.end())
        CheckWalletAgainstPlayfabCurrentValue(wallet().mainCurrency(), gems->second);
}

void UserData::CheckWalletAgainstPlayfabCurrentValue(VirtualCurrency& currency, int playfabAmount) {
    const int expected = currency.amount() - currency.amountUnsynced;
    const std::vector<int> unanswered = std::exchange(currency.unansweredPushes, {});
    if (std::ranges::count(unanswered, playfabAmount - expected) > 0) {
        currency.amountUnsynced -= playfabAmount - expected;
        wallet().Save();
    } else if (playfabAmount > expected) {
        currency.SetAmount(playfabAmount + currency.amountUnsynced);
        wallet().Save();
    } else if (playfabAmount < expected) {
        const VirtualCurrency& gems = wallet().mainCurrency();
        const std::runtime_error discrepancy(
            Format("Gems Discrepency detected. Amount local:{0}, Amount local unsynced: {1}, Amout on playfab: {2}",
                   gems.amount(), gems.amountUnsynced, playfabAmount));
        Debug::LogException(discrepancy, ExceptionSource::NV);
    }
}

void UserData::OnWalletSaved() {
    if (hub->loaded) Attempt([] { userStats().CountWalletTotals(wallet()); });
}

void UserData::AddConnectedAchievementToStatistic(const NV_Achievement& achievement,
                                                  UserGameStatisticType statisticType) {
    try {
        if (userStats().GetUserStatistic(statisticType).AddConnectedAchievement(achievement)) userStats().Save(true);
    } catch (const std::exception& error) {
        Debug::LogHandledException(error);
    }
}

void UserData::AchievementCompleted(const NV_Achievement& achievement) {
    NorvikAdapter::instance().AchievementCompleted(achievement);
    userStats().Save(true);
    userStats().SyncPlayerData();
}

}  // namespace Norvik
