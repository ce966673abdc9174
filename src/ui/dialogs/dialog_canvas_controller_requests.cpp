/*
 * Opens the app's larger dialogs: a request spawns a view under one of the controller's layer
 * parents, and that parent decides what the new window lies over. Remote config switches choose
 * between two continue-game views and can close the customization store, and features with nothing
 * to show fall back to RequestNYIPopup. The two settings requests share SpawnSettingsSheet, and
 * the statistics request gets its names from ListStatistics. The canvas view has to be built
 * first, since it binds the parents and sets the settings template.
 */
#include <algorithm>

#include "engagement/consent/consent_screens.h"
#include "engagement/rating/rate_our_app.h"
#include "engagement/rating/user_feedback.h"
#include "engagement/surveys/survey.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "foundation/utilities/send_mail_cross_platform.h"
#include "monetization/customization/store/customization_store.h"
#include "monetization/promotion/cross_promotion_bottom_sheet.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "monetization/store/gem_store.h"
#include "monetization/store/more_about_gems_bottom_sheet.h"
#include "platform/core/enum_names.h"
#include "player/progress/bottom_sheet_statistics.h"
#include "player/statistics/game_specific_statistics_scriptable.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "session/online/matchmaking_modal.h"
#include "session/online/tutorial_prompt_modal.h"
#include "session/settings/bottom_sheet_game_options.h"
#include "ui/dialogs/about_us.h"
#include "ui/dialogs/continue_game_prompt.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/dialogs/first_game_popup.h"
#include "ui/dialogs/rules_sheet.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline UI {
namespace {

// Callers pick the fallback to suit the key: false keeps the plain continue popup, true keeps the
// customization store available.
bool RemoteFlag(RCNorvikInternal key, bool fallback) {
    return NV_RemoteConfigController::instance().GetRCValueForGeneric(key, fallback);
}

// Both settings screens use one template and differ by the screen type, which is set here before
// the caller prompts the sheet. The template pointer is null until DialogCanvasView assigns it.
NV_BottomSheetGameOptions& SpawnSettingsSheet(ScreenType screen) {
    const auto& dialogs = DialogCanvasController::instance();
    NV_BottomSheetGameOptions& sheet = *Spawn(dialogs.gameSettingsParent, dialogs.gameSettingsPromptTemplate);
    sheet.bottomSheet->screenDefinition = screen;
    return sheet;
}

void OnOptionModified(const std::string& name) {
    NorvikAdapter::instance().OnGameOptionModified(name);
}

// Names only, since built-in types and game-specific statistics end up in the same lists.
struct StatisticsToShow {
    std::vector<std::string> shown;
    std::vector<std::string> debug;  ///< All the others, in debug mode.
};

// Built-in statistics come first in shown, in the order of statsToShow, followed by the
// game-specific ones. If the enum has A, B and C and statsToShow holds C and A, shown starts with
// C, A and debug with B.
StatisticsToShow ListStatistics(const NV_GameSettings& settings) {
    StatisticsToShow lists;
    for (const auto type : settings.statsToShow) lists.shown.push_back(NameOf(type));
    for (const auto type : ValuesOf<UserGameStatisticType>()) {
        if (std::ranges::count(settings.statsToShow, type) == 0) lists.debug.push_back(NameOf(type));
    }
    if (settings.gameSpecificStatistics) {
        for (const StatisticProperties& statistic : settings.gameSpecificStatistics->GetStatistics()) {
            (statistic.showOnStatsScreen ? lists.shown : lists.debug).push_back(statistic.statType);
        }
    }
    // Cleared at the end, so that neither loop has to ask about debug mode. Outside it, the
    // statistics that are not meant for the screen never reach the sheet.
    if (!DebugManager::IsDebugActive()) lists.debug.clear();
    return lists;
}

}  // namespace

void DialogCanvasController::RequestRulesDialog() {
    Spawn(instance().bottomSheetsParent, RulesSheetView)->Prompt();
}

void DialogCanvasController::RequestAboutUsDialog() {
    Spawn(instance().confirmationParent, AboutUsView)->Show();
}

void DialogCanvasController::RequestFirstGameDialog(const std::vector<MainMenuGameButton>& gameButtons) {
    Spawn(instance().confirmationParent, FirstGamePopupView)->Prompt(gameButtons);
}

void DialogCanvasController::RequestContinueGamePrompt(const MainMenuGameButton& gameButton, ContinueCallback callback,
                                                       bool canContinue, bool displayRules) {
    // Generic because the two views are separate functions that make different windows. The
    // callback is captured by reference and moved from, which works because exactly one branch
    // below calls this, once.
    const auto prompt = [&](auto view) {
        Spawn(instance().confirmationParent, view)->Prompt(gameButton, std::move(callback), canContinue, displayRules);
    };
    RemoteFlag(RCNorvikInternal::RCNV_CONTINUEGAME_MREC, false) ? prompt(ContinueGameModalView)
                                                                : prompt(ContinueGamePopupView);
}

void DialogCanvasController::RequestMultiplayerTutorialPrompt(const MainMenuGameButton& gameButton) {
    Spawn(instance().onlineModalParent, OnlineIntroView)->Prompt(gameButton);
}

// The window goes on the bottom-sheet layer (1400), and so in front of the online introduction,
// which has the online-modal layer (1100).
Ref<NV_OnlineMatchmakingModal> DialogCanvasController::RequestOnlineMatchmakingPrompt() {
    return Spawn(instance().bottomSheetsParent, OnlineMatchmakingView);
}

void DialogCanvasController::RequestSettingsPrompt() {
    // Consent that has not been set yet shows as off.
    const bool optedIn = UserData::preferences().notificationSettings.pushNotificationsConsent.value_or(false);
    NV_BottomSheetGameOptions& sheet = SpawnSettingsSheet(ScreenType::SETTINGS);
    // No game options are passed here, in contrast to RequestGameSettingsPrompt; the localization
    // and notification entries are added one by one.
    sheet.Prompt("NV_MainMenu_GeneralSettings", nullptr, OnOptionModified)
        .CreateOptionList(UserData::userLocalization())
        .CreateOptionToggle(std::make_unique<GameOptionGeneric<bool>>(optedIn, optedIn, "notifEnabled"), nullptr,
                            [](bool optIn) { NorvikAdapter::instance().ToggleNotificationsOptIn(optIn); });
    // The list is left out when the adapter gives no such option.
    if (auto* time = NorvikAdapter::GetOption<NV_GameOptionScriptableList>(NameOf(NV_Option::notificationPreference))) {
        sheet.CreateOptionList(*time);
    }
}

void DialogCanvasController::RequestGameSettingsPrompt() {
    SpawnSettingsSheet(ScreenType::GAME_OPTIONS)
        .Prompt("NV_MainMenu_GameSettings", &NorvikAdapter::gameOptions(), OnOptionModified);
}

void DialogCanvasController::RequestStatisticsDialog() {
    const auto [shown, debug] = ListStatistics(NV_ProjectSettings::gameSettings());
    Spawn(instance().bottomSheetsParent, StatisticsSheetView)->Prompt("NV_MainMenu_Statistics", shown, debug);
}

void DialogCanvasController::RequestGemStorePrompt(const std::string& storeName,
                                                   const std::optional<std::string>& notEnoughGemsSource,
                                                   int itemCost) {
    // Keeps a second store from opening over the first. The request is dropped, not queued.
    if (*NV_GemStore::storeStarted) return;
    Spawn(instance().floatingStoreParent, GemStoreView)->Prompt(storeName, notEnoughGemsSource.value_or(""), itemCost);
}

void DialogCanvasController::RequestMoreAboutGemsDialog() {
    Spawn(instance().bottomSheetsParent, MoreAboutGemsView)->Prompt();
}

void DialogCanvasController::RequestCustomizationPrompt() {
    if (!RemoteFlag(RCNorvikInternal::RCNV_CUSTOM_STORE_ENABLED, true)) {
        // RequestNYIPopup puts the feature's name into its text as it stands, so the key is
        // resolved first.
        return RequestNYIPopup(NV_LocalizationController::GetString("NV_MainMenu_Customization"));
    }
    Spawn(instance().customizationStoreParent, CustomizationStoreView)->Prompt();
}

void DialogCanvasController::RequestMoreGamesDialog() {
    const auto& config = NV_CrossPromotionController::instance().moreGameConfig;
    // Without eligible apps the sheet would have nothing to list, so the coming-soon popup takes
    // its place.
    if (!config.eligibleApps().empty()) return Spawn(instance().bottomSheetsParent, MoreGamesView)->Prompt(config);
    RequestNYIPopup(NV_LocalizationController::GetString("NV_MainMenu_MoreGames"));
}

void DialogCanvasController::RequestCCPANotice() {
    Spawn(CCPANoticeParent, CCPANoticeView)->Prompt();
}

void DialogCanvasController::RequestRateAppDialog(std::function<void(bool, int, int)> callback) {
    Spawn(instance().confirmationParent, RateOurAppView)->Prompt(std::move(callback));
}

void DialogCanvasController::RequestUserFeedbackDialog(std::function<void(const std::vector<std::string>&)> callback) {
    Spawn(instance().confirmationParent, UserFeedbackView)->Prompt(std::move(callback));
}

void DialogCanvasController::RequestSurveyPrompt(const SurveyConfig& config) {
    Spawn(instance().bottomSheetsParent, SurveyView)->Prompt(config);
}

void DialogCanvasController::SendContactUsEmail() {
    SendMailCrossPlatform::SendContactUsEmail(
        NV_RemoteConfigController::instance().GetRCValueStr(RCNorvikInternal::RCNV_CONTACT_EMAIL));
    // No dialog is spawned here for the mail, so the screen is registered by hand.
    UserData::userStats().RegisterScreenDisplay(ScreenType::CONTACT_US);
}

}  // namespace Norvik::inline UI
