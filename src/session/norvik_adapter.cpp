/*
 * Gives the rest of the program one place to reach settings, remote values, versions and the
 * player's data, mostly by passing calls on to the classes that own them. It also relays focus and
 * quit events from the application to the registered services. The order of the home buttons is
 * the one value that a getter here caches.
 */
#include "session/norvik_adapter.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/services/norvik_initializer.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "foundation/utilities/versioning_controller.h"
#include "monetization/store/iap_controller.h"
#include "platform/core/json.h"
#include "player/user_data.h"
#include "session/remote_values.h"

namespace Norvik {

void NorvikAdapter::Initialize() {
    const bool isTablet = Common::GetDeviceType() == MobileDeviceType::Tablet;
    // The orientation is chosen by device type, since the settings hold separate values for
    // tablets and phones.
    Common::ModifyScreenOrientation(isTablet ? NV_GameSettings::OrientationOnTablets()
                                             : NV_GameSettings::OrientationOnPhones());
    // Run through `Attempt` so that a failed lookup of the culture does not break the start.
    Attempt([this] { CurrentCulture = Common::GetCurrentCulture(); });
}

void NorvikAdapter::OnEnabled() {
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { OnFetchActivated(); });
}

void NorvikAdapter::OnFocus(bool focused) {
    Debug::LogFormat("Focus: {0}", focused);
    // Each service gets its own `Attempt`, so a failure in one does not keep the event from the
    // others.
    for (IService* service : NorvikInitializer::instance().AllServices) {
        Attempt([&] { service->OnApplicationFocus(focused); });
    }
}

void NorvikAdapter::OnPause(bool paused) {
    Debug::LogFormat("Pause: {0}", paused);
}

void NorvikAdapter::OnQuit() {
    // The hook goes before the file is closed, so that no engine message is sent to a closed log.
    Debug::UnhookEngineLog();
    Debug::CloseLogFile();
    for (IService* service : NorvikInitializer::instance().AllServices) {
        Attempt([&] { service->OnApplicationQuit(); });
    }
    scheduledFirestoreUpdate.Stop();
}

const NV_GameSettings& NorvikAdapter::gameSettings() {
    return NV_ProjectSettings::gameSettings();
}

const NV_ColorPalette& NorvikAdapter::gameColorPalette() {
    return NV_ProjectSettings::colorPallete();
}

const NV_RCGameKeysScriptable& NorvikAdapter::RCGameKeys() {
    return NV_ProjectSettings::rcGameKeys();
}

const NV_GameOptionsScriptable& NorvikAdapter::gameOptions() {
    return NV_ProjectSettings::gameOptions();
}

const NV_GameOptionsScriptable& NorvikAdapter::norvikOptions() {
    return NV_GameOptionsScriptable::OfFramework();
}

// The order is read on the first call and kept, so the home screen does not change under the
// player while the cache is set. The returned reference points into that cache and must not be
// held across a reset of it.
const std::vector<NV_MenuButtonEntry>& NorvikAdapter::menuSceneButtonsOrder() {
    if (!_menuSceneButtonsOrder) {
        _menuSceneButtonsOrder = NV_RemoteConfigController::instance().GetRCValueForObject(
            RCNorvikInternal::RCNV_HOME_BTNS_ORDER, NV_GameSettings::mainMenuButtonsOrder());
        // A remote order made up only of links and promotions would leave the player unable to
        // start a game, so the built-in order replaces it.
        if (std::ranges::none_of(*_menuSceneButtonsOrder, &NV_MenuButtonEntry::StartsAGame)) {
            Debug::LogError("The remote order of the home buttons leaves no way to play", this);
            _menuSceneButtonsOrder = NV_GameSettings::mainMenuButtonsOrder();
        }
    }
    return *_menuSceneButtonsOrder;
}

bool NorvikAdapter::GemEnabled() {
    // Gems stay off until a remote value turns them on.
    return RemoteValue(RCNorvikInternal::RCNV_GEMS_ENABLED, false);
}

bool NorvikAdapter::HomeEnabled() {
    // A failed service will never answer, and that must not cost the player the home screen.
    return RemoteValue(RCNorvikInternal::RCNV_HOME_ENABLED, NV_RemoteConfigController::instance().HasFailed());
}

std::string NorvikAdapter::MainPlayfabGemStore() {
    return RemoteText(RCNorvikInternal::RCNV_PLAYFAB_GEM_STORE_ID);
}

std::string NorvikAdapter::MainPlayfabCatalog() {
    return RemoteText(RCNorvikInternal::RCNV_PLAYFAB_CATALOG_ID);
}

bool NorvikAdapter::IsSingleModeGame() {
    // Counts the entries that are not "continue" buttons. A continue entry and one solo entry give
    // 1 and so true; a solo and an online entry give 2 and so false.
    return std::ranges::count(NV_GameSettings::gameButtons(), false, &MainMenuGameButton::isContinue) == 1;
}

ScreenQualityVariant NorvikAdapter::screenResolutionVariant() {
    return Common::GetScreenQualityVariant();
}

SemanticVersion NorvikAdapter::AppVersion() {
    return NV_VersioningController::AppVersion();
}

SemanticVersion NorvikAdapter::SDKVersion() {
    return NV_VersioningController::SDKVersion();
}

std::string NorvikAdapter::GenerateVersionReport() {
    // The engine and the stand-ins for mediation, the social SDK and attribution are built with the app.
    const std::string builtIn = AppVersion().ToStringNoBuildNumber();
    const std::string dependencies[] = {builtIn, "2.116.211012", builtIn, builtIn, builtIn};

    std::string report = "AppVersion: " + AppVersion().ToString() + "\nNVVersion: " + SDKVersion().ToString();
    // Numbering starts at 1 and follows the array, so reordering the array changes which
    // dependency a "Dep" number means.
    for (int number = 1; const std::string& version : dependencies)
        report += Format("\nDep{0}: {1}", number++, version);
    return report;
}

// This getter and those for preferences and statistics return references, so a caller's changes
// reach the object that `UserData` holds.
UserWallet& NorvikAdapter::wallet() {
    return UserData::wallet();
}

VirtualCurrency& NorvikAdapter::GetMainCurrency() {
    // Goes through `wallet()`, so both getters work on the same wallet.
    return wallet().mainCurrency();
}

UserPreferences& NorvikAdapter::userPreferences() {
    return UserData::preferences();
}

UserStatistics& NorvikAdapter::userStatistics() {
    return UserData::userStats();
}

std::string NorvikAdapter::userDisplayName() {
    return userPreferences().displayNameV2;
}

std::string NorvikAdapter::userHYQID() {
    return UserData::uniqueId().HYQID;
}

// Taken from the statistics, unlike the id above, which comes from `UserData` directly.
std::string NorvikAdapter::GetSGT() {
    return userStatistics().GetSGT();
}

void NorvikAdapter::RestorePurchases() {
    NV_IAPController::instance().RestorePurchases();
}

}  // namespace Norvik
