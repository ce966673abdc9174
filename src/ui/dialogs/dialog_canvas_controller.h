#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/singleton_component.h"
#include "player/playfab/pf_bridge.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/localization/localization_key_group.h"

namespace Norvik {

class DebugManager;
class NV_BottomSheetGameOptions;
class NV_OnlineMatchmakingModal;
class TopMenuBar;
struct MainMenuGameButton;
struct SurveyConfig;

inline namespace UI {

class LoadingPromptController;

/// Makes the app's dialogs, on a canvas that outlasts the scenes. Each request makes a new window, which is destroyed
/// when it closes. It also shows the wait spinner while back-end calls are pending, and times them out.
class DialogCanvasController final : public SingletonComponent<DialogCanvasController> {
public:
    using ContinueCallback = std::function<void(bool shouldContinue, const MainMenuGameButton&)>;

    static NV_ConfirmationPopup& RequestConfirmationPrompt(const std::string& title, const std::string& message,
                                                           ConfirmationOption options, const std::string& screenName);
    static NV_ConfirmationPopup& RequestConfirmationPrompt(const LocalizationKeyGroup& title,
                                                           const LocalizationKeyGroup& message,
                                                           ConfirmationOption options, const std::string& screenName);
    /// "Coming soon".
    static void RequestNYIPopup(const std::string& feature);
    static void RequestErrorPrompt(const std::string& message);

    static void RequestRulesDialog();
    static void RequestAboutUsDialog();
    static void RequestFirstGameDialog(const std::vector<MainMenuGameButton>& gameButtons);
    static void RequestContinueGamePrompt(const MainMenuGameButton& gameButton, ContinueCallback callback,
                                          bool canContinue, bool displayRules);
    static void RequestMultiplayerTutorialPrompt(const MainMenuGameButton& gameButton);
    /// The caller prompts it.
    static Ref<NV_OnlineMatchmakingModal> RequestOnlineMatchmakingPrompt();

    static void RequestSettingsPrompt();
    static void RequestGameSettingsPrompt();
    static void RequestStatisticsDialog();
    static void RequestAchievementsDialog() {}
    static void RequestLeaderboardPrompt() {}

    /// Does nothing while a gem store is open.
    static void RequestGemStorePrompt(const std::string& storeName,
                                      const std::optional<std::string>& notEnoughGemsSource = std::nullopt,
                                      int itemCost = 0);
    static void RequestMoreAboutGemsDialog();
    static void RequestCustomizationPrompt();
    static void RequestMoreGamesDialog();

    void RequestCCPANotice();
    static void RequestRateAppDialog(std::function<void(bool rated, int stars, int starCount)> callback);
    static void RequestUserFeedbackDialog(std::function<void(const std::vector<std::string>&)> callback);
    static void RequestSurveyPrompt(const SurveyConfig& config);

    void SendContactUsEmail();
    void TryShowDebugMenu();

    /// Starts waiting for a back-end call.
    static void RequestPlayfabLoadingPrompt(PlayFabAPIMethods method, bool silent);

    float timeOutLength = 10;

    /// Also for the game-settings tab.
    View (*gameSettingsPromptTemplate)(NV_BottomSheetGameOptions&) = nullptr;

    Ref<DebugManager> debugController;
    Ref<TopMenuBar> topMenu;
    Ref<LoadingPromptController> playfabLoadingPrompt;

    // Each fills the screen, in a layer of its own.
    Ref<Object> gameSettingsParent;
    Ref<Object> onlineModalParent;
    Ref<Object> customizationStoreParent;
    Ref<Object> floatingStoreParent;
    Ref<Object> bottomSheetsParent;
    Ref<Object> CCPANoticeParent;
    Ref<Object> confirmationParent;

private:
    void OnRegistered() override;
    void OnEnabled() override;
    void OnDisabled() override { listening.Reset(); }

    Task<> PollTimeOuts();
    void HandleCallbackError(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style);
    void HandleCallbackSuccess(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style);
    /// Closes the spinner too, even if other calls still wait.
    void CloseNewestCall(PlayFabAPIMethods method);

    std::vector<OutgoingAPICounter> waitingOnRequests;
    Task<> timeOutCallback;
    Scope listening;
};

/// The dialog canvas, with the top bar, the wait spinner and the tap ripple. The first scene spawns it once:
/// `Spawn(Template(DialogCanvasView))`.
View DialogCanvasView(DialogCanvasController& dialogs);

}  // namespace UI
}  // namespace Norvik
