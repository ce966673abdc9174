#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "session/online/online_multiplayer_config.h"
#include "session/online/player_profile.h"
#include "ui/dialogs/confirmation_option.h"
#include "ui/localization/localization_key_group.h"

namespace Norvik {

class NV_OnlineMatchmakingModal;
class NV_OnlineMultiplayerController;
enum class OnlineMultiplayerUIState;

inline namespace UI {
class NV_ConfirmationPopup;
}

/// A stage of an online game, with the handling of a lost connection that all stages share. Its waits, listeners and
/// window callbacks end when it is left.
class OnlineMultiplayerBaseState : public Owner {
public:
    explicit OnlineMultiplayerBaseState(NV_OnlineMultiplayerController& controller) : controller(controller) {}

    virtual void OnEnter(const OnlineMultiplayerConfig& settings);
    virtual void OnExit();
    /// Every fixed step.
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void RequestBackToHome(std::function<void()> callback);

protected:
    using Action = std::function<void()>;

    virtual void OnPlayerDisconnected();
    virtual void OnConnectionTimeout();
    virtual void OnPlayerReconnected();
    /// The player has given up waiting for the connection.
    virtual void OnDisconnectedPopupClosed();

    /// From a loss that was handled until the connection is back.
    bool IsDisconnected() const { return isDisconnected; }

    /// Brings up the shared sheet in that state.
    NV_OnlineMatchmakingModal& ShowModal(OnlineMultiplayerUIState state, Action onClosed);
    void ShowTimeoutPopup(Action onAnswer);
    /// Gives the text the fee as its argument, or, for a game that charged none, the text that tells of no fee.
    LocalizationKeyGroup WithGemCost(const LocalizationKeyGroup& text, const LocalizationKeyGroup& withoutFee) const;

    NV_OnlineMultiplayerController& controller;
    OnlineMultiplayerConfig config;

private:
    NV_OnlineMatchmakingModal& GetOrCreateModal();
    NV_ConfirmationPopup& GetOrCreatePopup(const LocalizationKeyGroup& title, const LocalizationKeyGroup& text,
                                           ConfirmationOption options, const std::string& screen);
    Task<> C_ConnectionTimeout();

    Task<> timeoutRoutine;
    bool isDisconnected = false;
    /// Whether that window was open before the loss, and so stays after it.
    bool disconnectedWithPopup = false;
    bool disconnectedWithModal = false;
};

}  // namespace Norvik
