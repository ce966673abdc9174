#pragma once

#include <optional>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "session/online/base_state.h"

namespace Norvik {

/// From the notice that an opponent was found until the game is decided. It keeps the turn timer, and whoever runs out
/// of time, stays disconnected or leaves forfeits the game.
class OnlineMultiplayerPlayingState final : public OnlineMultiplayerBaseState {
public:
    using OnlineMultiplayerBaseState::OnlineMultiplayerBaseState;

    void OnEnter(const OnlineMultiplayerConfig& settings) override;
    void OnExit() override;
    void Update() override { UpdateTurnTimer(); }
    void OnApplicationPause(bool paused) override;
    void RequestBackToHome(std::function<void()> callback) override;

    /// Before play has begun, and after a forfeit.
    bool IsTimerStopped() const { return !currentPlayer; }
    /// Between two turns, and under a full-screen ad. The game goes on afterwards.
    bool IsTimerHeld() const;
    double SecondsLeft() const { return turnDuration; }

    /// With the fraction of the turn that is left.
    Event<Multiplayer_CurrentPlayer, float> TimerValueChanged;
    Event<Multiplayer_CurrentPlayer> PlayerTurnExpired;

private:
    void OnPlayerDisconnected() override;
    void OnConnectionTimeout() override;
    void OnPlayerReconnected() override;
    void OnDisconnectedPopupClosed() override;

    void NotifyPlayerFound();
    void OnMatchmakingComplete();

    void OnPlayerTakeTurn(Multiplayer_CurrentPlayer side);
    void UpdateTurnTimer();
    void StopTimer();
    bool IsForfeited() const { return matchmakingComplete && IsTimerStopped(); }
    void ListenToExpiry();
    void OnPlayerTurnExpired(Multiplayer_CurrentPlayer side);
    void NotifyTimerExpired(Multiplayer_CurrentPlayer side);
    void NotifyPlayerTurnExpired();
    void NotifyOpponentTurnExpired();
    Task<> EndWithOpponentTurnExpired();
    void AbortGame();

    /// In a popup of its own, which goes when this state is left. The last button, Cancel or Close, is the filled one.
    void Ask(const LocalizationKeyGroup& title, const LocalizationKeyGroup& text, ConfirmationOption options,
             const std::string& screen, std::function<void(ConfirmationOption)> onAnswer);
    std::string OpponentName() const;

    std::optional<DateTime> applicationPausedDateTime;
    std::optional<Multiplayer_CurrentPlayer> currentPlayer;
    double turnDuration = 0;
    bool matchmakingComplete = false;
    bool isAdShowing = false;
    std::vector<Ref<NV_ConfirmationPopup>> questions;
};

}  // namespace Norvik
