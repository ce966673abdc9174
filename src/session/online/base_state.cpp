#include "session/online/base_state.h"

#include "foundation/logging/debug.h"
#include "foundation/online/online_manager.h"
#include "session/online/matchmaking_modal.h"
#include "session/online/online_multiplayer_controller.h"
#include "ui/bundles/ab_address.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

using enum NV_Localization_Key;

/// One that has begun to hide is on its way to destruction, and cannot be used again.
template <class Window>
bool IsOpen(const Ref<Window>& window) {
    return window && window->IsOpen();
}

}  // namespace

void OnlineMultiplayerBaseState::OnEnter(const OnlineMultiplayerConfig& settings) {
    config = settings;
    NV_OnlineManager& connection = NV_OnlineManager::instance();
    if (!connection.StableConnected()) OnPlayerDisconnected();
    connection.Disconnected.Add(*this, [this] {
        if (!isDisconnected) OnPlayerDisconnected();
    });
    connection.Reconnected.Add(*this, [this] {
        if (isDisconnected) OnPlayerReconnected();
    });
}

void OnlineMultiplayerBaseState::OnExit() {
    Expire();
    if (controller.popup) controller.popup->Hide();
}

void OnlineMultiplayerBaseState::RequestBackToHome(std::function<void()> callback) {
    if (callback) callback();
    controller.ClearState();
}

void OnlineMultiplayerBaseState::OnPlayerDisconnected() {
    Debug::Log("Player Disconnected...", this);
    isDisconnected = true;
    disconnectedWithPopup = IsOpen(controller.popup);
    disconnectedWithModal = IsOpen(controller.modal);

    if (disconnectedWithModal) {
        ShowModal(OnlineMultiplayerUIState::DISCONNECTED, [this] { OnDisconnectedPopupClosed(); });
    } else {
        const ABAddress disconnectedImage("norvik", "CtaHyqPopup_OnlineMultiplayer_Icon_Disconnected");
        GetOrCreatePopup(NV_OnlineMultiplayer_Disconnected_Title, NV_OnlineMultiplayer_Disconnected_Text,
                         ConfirmationOption::Cancel, "MULTIPLAYER_DISCONNECTED")
            .SetImage(disconnectedImage, false, false, true)
            .SetCallback(Guarded([this](ConfirmationOption) { OnDisconnectedPopupClosed(); }));
    }
    timeoutRoutine = C_ConnectionTimeout();
}

Task<> OnlineMultiplayerBaseState::C_ConnectionTimeout() {
    co_await Seconds(config.PlayerDisconnectedTimeout);
    OnConnectionTimeout();
}

void OnlineMultiplayerBaseState::OnConnectionTimeout() {
    Debug::Log("Connection Timeout.", this);
}

void OnlineMultiplayerBaseState::OnPlayerReconnected() {
    Debug::Log("Player Reconnected", this);
    timeoutRoutine.Stop();
    isDisconnected = false;
    if (!std::exchange(disconnectedWithPopup, false) && controller.popup) controller.popup->Hide();
    if (!std::exchange(disconnectedWithModal, false) && controller.modal) controller.modal->Hide();
}

void OnlineMultiplayerBaseState::OnDisconnectedPopupClosed() {
    Debug::Log("Reconnection aborted by player.", this);
    timeoutRoutine.Stop();
}

NV_OnlineMatchmakingModal& OnlineMultiplayerBaseState::ShowModal(OnlineMultiplayerUIState state, Action onClosed) {
    return GetOrCreateModal().SetState(state).SetCloseOnBlockerClic(false).SetCallback(Guarded(std::move(onClosed)));
}

void OnlineMultiplayerBaseState::ShowTimeoutPopup(Action onAnswer) {
    GetOrCreatePopup(NV_OnlineMultiplayer_Timeout_Title,
                     WithGemCost(NV_OnlineMultiplayer_Timeout_Text, NV_OnlineMultiplayer_Timeout_Text_Free),
                     ConfirmationOption::OK, "TIMEOUT")
        .SetImage(std::nullopt, true, true, true)
        .SetCallback(Guarded([onAnswer = std::move(onAnswer)](ConfirmationOption) { onAnswer(); }));
}

LocalizationKeyGroup OnlineMultiplayerBaseState::WithGemCost(const LocalizationKeyGroup& text,
                                                             const LocalizationKeyGroup& withoutFee) const {
    return controller.GemCost > 0 ? text.With(controller.GemCost) : withoutFee;
}

NV_OnlineMatchmakingModal& OnlineMultiplayerBaseState::GetOrCreateModal() {
    if (!IsOpen(controller.modal)) {
        controller.modal = DialogCanvasController::RequestOnlineMatchmakingPrompt();
        controller.modal->Show();
    }
    return *controller.modal;
}

NV_ConfirmationPopup& OnlineMultiplayerBaseState::GetOrCreatePopup(const LocalizationKeyGroup& title,
                                                                   const LocalizationKeyGroup& text,
                                                                   ConfirmationOption options,
                                                                   const std::string& screen) {
    if (IsOpen(controller.popup)) {
        controller.popup->Refresh(NV_LocalizationController::GetString(title),
                                  NV_LocalizationController::GetString(text), options);
    } else {
        controller.popup = DialogCanvasController::RequestConfirmationPrompt(title, text, options, screen);
    }
    return controller.popup->SetCloseOnBlockerClic(false);
}

}  // namespace Norvik
