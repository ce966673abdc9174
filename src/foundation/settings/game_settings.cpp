/*
 * Reads the game's settings and derives the leaderboard names from them. `from_json` fills the
 * struct in one go for `gameSettings()`, while the static accessors at the end fetch single fields
 * of the same asset through `SettingsField`, each on first use. A mistake in one of those fields
 * therefore ends the app at the first call of its accessor, not when the struct is loaded.
 */
#include "foundation/settings/game_settings.h"

#include <algorithm>

#include "foundation/common/common.h"
#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_field.h"
#include "player/statistics/statistic_types.h"
#include "ui/bundles/ab_address.h"

namespace Norvik {

void from_json(const Json& json, NV_GameSettings& settings) {
    // The type to read is deduced from the member, so changing a member's type also changes what
    // the document must hold.
    const auto require = [&]<class T>(std::string_view name, T& field) { field = RequireField<T>(json, name); };
    require("gameTypeKey", settings.gameTypeKey);
    require("backgroundBundleName", settings.backgroundBundleName);
    require("customPiecesBundleName", settings.customPiecesBundleName);
    require("leaderboardStatistic", settings.leaderboardStatistic);
    require("leaderboardResetPeriods", settings.leaderboardResetPeriods);
    require("statsToShow", settings.statsToShow);
    require("hyqShareLinkFallback", settings.hyqShareLinkFallback);
    ReadField(json, "sdkRemoteConfigOverrides", settings.sdkRemoteConfigOverrides);
    ReadField(json, "sdkRemoteConfigConditionals", settings.sdkRemoteConfigConditionals);
    settings.mainMenuButtonsOrderJson = ToText(RequireField<Json>(json, "mainMenuButtonsOrder"));
}

const NV_GameSettings& NV_ProjectSettings::gameSettings() {
    return SettingsAsset<NV_GameSettings>(NV_GameSettings::Asset);
}

const std::string& NV_GameSettings::gameName() {
    // The name comes from the project settings, not from this asset.
    return ProjectSettingsController::settings().productName;
}

std::vector<StatisticResetPeriods> NV_GameSettings::ReturnSelectedResetLeaderboardPeriods() const {
    auto periods = ValuesOf<StatisticResetPeriods>();
    // Filtering the full list of periods, instead of returning the stored one, gives a fixed order
    // and drops repeats: Monthly, Daily, Daily becomes Daily, Monthly. With nothing selected the
    // result is empty.
    std::erase_if(periods, [this](auto period) { return std::ranges::count(leaderboardResetPeriods, period) == 0; });
    return periods;
}

std::vector<std::string> NV_GameSettings::GetAllLeaderboards() const {
    // The plain name comes first and is there even when no period is selected. For GamesWon with
    // Weekly and Daily the result is "GamesWon", "GamesWon_Daily", "GamesWon_Weekly".
    std::vector<std::string> names{NameOf(leaderboardStatistic)};
    for (const auto period : ReturnSelectedResetLeaderboardPeriods()) {
        names.push_back(Concat(leaderboardStatistic, '_', period));
    }
    return names;
}

std::vector<RC_GameEnum> NV_GameSettings::GetEnumValues() {
    std::vector<RC_GameEnum> keys;
    // Only `key` is set; other members keep their defaults.
    for (const auto key : ValuesOf<RCNorvikInternal>()) keys.push_back({.key = NameOf(key)});
    return keys;
}

ScreenOrientationSimple NV_GameSettings::OrientationOnPhones() {
    return SettingsField<ScreenOrientationSimple>(Asset, "OrientationOnPhones");
}

ScreenOrientationSimple NV_GameSettings::OrientationOnTablets() {
    return SettingsField<ScreenOrientationSimple>(Asset, "OrientationOnTablets");
}

const ABAddress& NV_GameSettings::consentImg() {
    // The reference stays valid as later fields are added, because the map behind `SettingsField`
    // does not move its entries.
    return SettingsField<ABAddress>(Asset, "consentImg");
}

const ABAddress& NV_GameSettings::backgroundAddress() {
    return SettingsField<ABAddress>(Asset, "backgroundAddress");
}

const ABAddress& NV_GameSettings::logoAddress() {
    return SettingsField<ABAddress>(Asset, "logoAddress");
}

const ABAddress& NV_GameSettings::logoIconAddress() {
    return SettingsField<ABAddress>(Asset, "logoIconAddress");
}

}  // namespace Norvik
