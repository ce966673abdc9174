#include "session/online/matchmaking_state.h"

#include "foundation/logging/debug.h"
#include "session/online/matchmaking_modal.h"
#include "session/online/online_multiplayer_controller.h"

namespace Norvik {

void OnlineMultiplayerMatchmakingState::OnEnter(const OnlineMultiplayerConfig& settings) {
    OnlineMultiplayerBaseState::OnEnter(settings);
    if (!IsDisconnected()) StartMatchmaking();
}

void OnlineMultiplayerMatchmakingState::StartMatchmaking() {
    Debug::Log("Start Matchmaking", this);
    ShowModal(OnlineMultiplayerUIState::MATCHMAKING, [this] { OnMatchmakingWindowClosed(); });
    matchmakingRoutine = C_Matchmaking();
}

Task<> OnlineMultiplayerMatchmakingState::C_Matchmaking() {
    Debug::Log("Init Matchmaking routine", this);
    const float wait = DrawBetween(config.MatchmakingDuration);
    const Task<PlayerProfile> profile = PlayerProfile::GetRandomAIProfile();
    profile.Watch();
    co_await Seconds(wait);
    Debug::Log("Matchmaking Wait completed", this);

    while (profile.IsRunning()) {
        Debug::Log("Wait for opponent profile", this);
        co_await NextFrame();
    }
    if (!profile.Succeeded()) {
        Debug::Log("Opponent profile not found. Cancel", this);
        co_return controller.CancelMatchmaking();
    }
    Debug::Log("Opponent profile found.", this);
    controller.SetOpponentProfile(profile.Result());
    if (OnOpponentFound) OnOpponentFound();
}

void OnlineMultiplayerMatchmakingState::StopMatchmaking() {
    if (!matchmakingRoutine.IsRunning()) return;
    Debug::Log("Abort Matchmaking routine", this);
    matchmakingRoutine.Stop();
}

void OnlineMultiplayerMatchmakingState::OnMatchmakingWindowClosed() {
    Debug::Log("Matchmaking aborted by Player.", this);
    StopMatchmaking();
    controller.CancelMatchmaking();
}

void OnlineMultiplayerMatchmakingState::OnPlayerDisconnected() {
    OnlineMultiplayerBaseState::OnPlayerDisconnected();
    StopMatchmaking();
}

void OnlineMultiplayerMatchmakingState::OnConnectionTimeout() {
    OnlineMultiplayerBaseState::OnConnectionTimeout();
    ShowTimeoutPopup([this] { controller.CancelMatchmaking(); });
}

void OnlineMultiplayerMatchmakingState::OnPlayerReconnected() {
    OnlineMultiplayerBaseState::OnPlayerReconnected();
    StartMatchmaking();
}

void OnlineMultiplayerMatchmakingState::OnDisconnectedPopupClosed() {
    OnlineMultiplayerBaseState::OnDisconnectedPopupClosed();
    controller.CancelMatchmaking();
}

}  // namespace Norvik
