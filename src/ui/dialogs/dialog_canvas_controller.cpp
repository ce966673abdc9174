/*
 * Spawns confirmation, error and coming-soon popups, and keeps the list of back-end calls that are
 * still waited for. RequestPlayfabLoadingPrompt adds a call to waitingOnRequests and starts
 * PollTimeOuts, which checks the list about once a second until it is empty. Answers arrive
 * through the PF_Bridge events that OnEnabled subscribes to, and the two handlers take calls off
 * the list and close the spinner. A time-out is raised as an error on the same event, so it takes
 * the same path. Scene events are passed on to the top menu.
 */
#include "ui/dialogs/dialog_canvas_controller.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/states/scene_controller.h"
#include "platform/core/enum_names.h"
#include "session/menu/top_menu_bar.h"
#include "ui/bundles/ab_address.h"
#include "ui/loading/loading_prompt_controller.h"
#include "ui/localization/localization_controller.h"
#include "ui/windows/showable_manager.h"

namespace Norvik::inline UI {

NV_ConfirmationPopup& DialogCanvasController::RequestConfirmationPrompt(const std::string& title,
                                                                        const std::string& message,
                                                                        ConfirmationOption options,
                                                                        const std::string& screenName) {
    NV_ConfirmationPopup& popup = *Spawn(instance().confirmationParent, ConfirmationPopupView);
    // Set before Prompt, so that the popup already carries its screen name when it is prompted.
    popup.screenDefinition.CustomScreenType = screenName;
    return popup.Prompt(title, message, options);
}

NV_ConfirmationPopup& DialogCanvasController::RequestConfirmationPrompt(const LocalizationKeyGroup& title,
                                                                        const LocalizationKeyGroup& message,
                                                                        ConfirmationOption options,
                                                                        const std::string& screenName) {
    return RequestConfirmationPrompt(NV_LocalizationController::GetString(title),
                                     NV_LocalizationController::GetString(message), options, screenName);
}

void DialogCanvasController::RequestNYIPopup(const std::string& feature) {
    RequestConfirmationPrompt(LocalizationKeyGroup("NV_ComingSoon_Title"),
                              LocalizationKeyGroup("NV_ComingSoon_Body").With(feature), ConfirmationOption::Close,
                              "NOT_IMPLEMENTED")
        .SetImage({"nv_illustrations", "ComingSoonImg"}, false, false, false);
}

void DialogCanvasController::RequestErrorPrompt(const std::string& message) {
    RequestConfirmationPrompt(std::string("Ooooops"), message, ConfirmationOption::OK, "ERROR").SetSmallPopup();
}

void DialogCanvasController::TryShowDebugMenu() {
    if (DebugManager::IsDebugActive() && debugController) debugController->Show();
}

void DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods method, bool silent) {
    DialogCanvasController& self = instance();
    // Checked before the new call is added: only a call that finds the list empty raises the
    // spinner, and its silent flag is the one that counts.
    if (self.waitingOnRequests.empty()) self.playfabLoadingPrompt->RaiseLoadingPrompt(silent);
    self.waitingOnRequests.push_back({Time::Game(), method});
    // The call must be on the list by now, as PollTimeOuts ends on an empty one. A poll that still
    // runs picks up the new call, so no second one is started.
    if (!self.timeOutCallback.IsRunning()) self.timeOutCallback = self.StartRoutine(self.PollTimeOuts());
}

void DialogCanvasController::OnRegistered() {
    // The stack must hear of every scene change, also of those before the first window.
    NV_ShowableManager::instance();
}

void DialogCanvasController::OnEnabled() {
    PF_Bridge::OnPlayFabCallbackError->Add(listening,
                                           std::bind_front(&DialogCanvasController::HandleCallbackError, this));
    PF_Bridge::OnPlayfabCallbackSuccess->Add(listening,
                                             std::bind_front(&DialogCanvasController::HandleCallbackSuccess, this));
    SceneController::OnSceneChangeRequest->Add(listening,
                                               [this](GameScene scene) { topMenu->OnSceneChangeRequest(scene); });
    SceneController::OnSceneChanged->Add(
        listening, [this](GameScene, GameScene reached) { Attempt([&] { topMenu->OnSceneChanged(reached); }); });
}

Task<> DialogCanvasController::PollTimeOuts() {
    while (!waitingOnRequests.empty()) {
        // By index, as reporting a time-out empties the list.
        for (std::size_t i = 0; i < waitingOnRequests.size(); ++i) {
            // A copy, so that nothing here refers into the list when the report clears it.
            const auto [started, method] = waitingOnRequests[i];
            // With the default of 10 seconds, a call made at 5.0 is still in time at 15.0 and is
            // reported on the first pass after that, up to about a second later.
            if (Time::Game() <= started + timeOutLength) continue;
            PF_Bridge::RaiseCallbackError(
                Format("API Call: {0} Timed out after {1} seconds.", NameOf(method), timeOutLength), method,
                MessageDisplayStyle::error);
        }
        Debug::Log(static_cast<std::int64_t>(Time::Game()) % 2 == 0 ? "Tick" : "Tock");
        co_await Seconds(1);
    }
}

void DialogCanvasController::HandleCallbackError(const std::string& details, PlayFabAPIMethods method,
                                                 MessageDisplayStyle style) {
    if (style == MessageDisplayStyle::error) {
        // One error of this style gives up on every pending call, not just on the one that failed,
        // and so the poll ends too.
        waitingOnRequests.clear();
        playfabLoadingPrompt->CloseLoadingPrompt();
    } else {
        CloseNewestCall(method);
    }
    Debug::LogWarning(Format("CALLBACK ERROR: {0}: {1}", NameOf(method), details));
}

void DialogCanvasController::HandleCallbackSuccess(const std::string&, PlayFabAPIMethods method, MessageDisplayStyle) {
    CloseNewestCall(method);
}

void DialogCanvasController::CloseNewestCall(PlayFabAPIMethods method) {
    // A call of the wanted method compares greater than one of another method, and among equals
    // the later start wins. With A at 3, B at 9 and A at 7, asking for A picks the one at 7.
    const auto newest = std::ranges::max_element(waitingOnRequests, {}, [method](const OutgoingAPICounter& call) {
        return std::pair(call.method == method, call.outgoingGameTime);
    });
    // An empty list gives end(), which must be ruled out before it is read. If no entry has this
    // method, the maximum is some other call, which stays. A late answer to a call already dropped
    // ends here too, when no other call of its method waits.
    if (newest == waitingOnRequests.end() || newest->method != method) return;
    waitingOnRequests.erase(newest);
    playfabLoadingPrompt->CloseLoadingPrompt();
}

}  // namespace Norvik::inline UI
