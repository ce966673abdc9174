#pragma once

#include <string>
#include <vector>

#include "foundation/remote_config/remote_config_assets.h"

namespace Norvik {

enum class ScreenOrientationSimple;
enum class StatisticResetPeriods;
enum class UserGameStatisticType;
class GameSpecificStatisticsScriptable;
struct ButtonAppearance;
struct MainMenuGameButton;
struct NV_MenuButtonEntry;

inline namespace UI {
struct ABAddress;
struct NV_CardItem;
}  // namespace UI
inline namespace Notifications {
struct NV_NotificationSettings;
}

/// What sets this game apart from the framework's others: "settings/GameSettings.json".
struct NV_GameSettings {
    static constexpr std::string_view Asset = "GameSettings";

    /// The localization key of the game's kind.
    std::string gameTypeKey;
    SdkRemoteConfigOverridesScriptable sdkRemoteConfigOverrides;
    SdkRemoteConfigOverridesScriptable sdkRemoteConfigConditionals;
    std::string backgroundBundleName;
    std::string customPiecesBundleName;
    UserGameStatisticType leaderboardStatistic{};
    std::vector<StatisticResetPeriods> leaderboardResetPeriods;
    std::vector<UserGameStatisticType> statsToShow;
    /// Gin rummy keeps none.
    const GameSpecificStatisticsScriptable* gameSpecificStatistics = nullptr;
    std::string hyqShareLinkFallback;
    /// `mainMenuButtonsOrder` as remote config holds it.
    std::string mainMenuButtonsOrderJson;

    static const std::string& gameName();
    /// In the order Hourly, Daily, Weekly, Monthly.
    std::vector<StatisticResetPeriods> ReturnSelectedResetLeaderboardPeriods() const;
    /// The back end's names: "GamesWon", "GamesWon_Daily", ...
    std::vector<std::string> GetAllLeaderboards() const;
    static std::vector<RC_GameEnum> GetEnumValues();

    static ScreenOrientationSimple OrientationOnPhones();
    static ScreenOrientationSimple OrientationOnTablets();
    static const ABAddress& consentImg();
    static const ABAddress& backgroundAddress();
    static const ABAddress& logoAddress();
    static const ABAddress& logoIconAddress();

    // These are of other subsystems' types, and each is defined beside its type, with `SettingsField`.
    static const NV_NotificationSettings& notificationSettings();
    static const std::vector<NV_CardItem>& gameRules();
    static const std::vector<NV_CardItem>& moreAboutGems();
    static const ButtonAppearance& statisticsAppearance();
    static const ButtonAppearance& moreGamesAppearance();
    static const ButtonAppearance& inviteFriendsAppearance();
    static const ButtonAppearance& customizeAppearance();
    static const std::vector<MainMenuGameButton>& gameButtons();
    static const std::vector<NV_MenuButtonEntry>& mainMenuButtonsOrder();
};

}  // namespace Norvik
