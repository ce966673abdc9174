#pragma once

#include <string>
#include <string_view>

#include "platform/core/task.h"
#include "player/records/user_achievements.h"
#include "player/records/user_localization.h"
#include "player/records/user_preferences.h"
#include "player/records/user_tutorial.h"
#include "player/records/user_unique_id.h"
#include "player/records/user_wallet.h"
#include "player/statistics/user_statistics.h"

namespace Backend {
struct CatalogItem;
struct GetCatalogItemsResult;
struct GetUserInventoryResult;
}  // namespace Backend

namespace Norvik {

class OnboardingConfigFirestore;

/// The hub of the player's saved data: seven records, each in its own file, and what the back ends add to them.
class UserData {
public:
    /// Loads or creates the records. Asking for one before this throws.
    static void Initialize();

    static UserUniqueID& uniqueId();
    static UserPreferences& preferences();
    static UserWallet& wallet();
    static UserStatistics& userStats();
    static UserLocalization& userLocalization();
    static UserTutorial& userTutorial();
    static UserAchievements& achievements();

    static const std::string& playfabPlayerId();
    static void SetPlayfabPlayerId(std::string id);
    /// Whether the app has been updated since it was installed.
    static bool OldUser();

    /// Empty, and so complete, until the document store delivers it.
    static const OnboardingConfigFirestore& onboardingConfig();
    static void CheckOnboardingCompletion();

    /// Ends at once when the cache is filled already.
    static Task<> GetCatalogItems(std::string catalogName, bool silent);
    static void UpdateCatalogItems(const Backend::GetCatalogItemsResult& result);
    /// Null when unknown; blanks around an id do not count. Valid until the next catalog arrives.
    static const Backend::CatalogItem* GetCatalogItemById(std::string_view itemId);

    static void GetUserInventory(bool silent);
    static void UpdateUserInventory(const Backend::GetUserInventoryResult& result);
    /// Gems that only the server holds are credited. Gems that it lacks are logged, and stay with the player. A
    /// difference that an unanswered push explains is neither: that push has arrived.
    static void CheckWalletAgainstPlayfabCurrentValue(VirtualCurrency& currency, int playfabAmount);

    /// The statistics follow each save of the wallet, once they are loaded.
    static void OnWalletSaved();

    static void AddConnectedAchievementToStatistic(const NV_Achievement& achievement,
                                                   UserGameStatisticType statisticType);
    static void AchievementCompleted(const NV_Achievement& achievement);

private:
    static Task<> OnFirebaseInitialized();
};

}  // namespace Norvik
