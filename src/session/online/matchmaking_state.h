#pragma once

#include "session/online/base_state.h"

namespace Norvik {

/// The search for an opponent, which runs while there is a connection. Every way of giving it up refunds the fee.
class OnlineMultiplayerMatchmakingState final : public OnlineMultiplayerBaseState {
public:
    using OnlineMultiplayerBaseState::OnlineMultiplayerBaseState;

    void OnEnter(const OnlineMultiplayerConfig& settings) override;

    std::function<void()> OnOpponentFound;

private:
    void OnPlayerDisconnected() override;
    void OnConnectionTimeout() override;
    void OnPlayerReconnected() override;
    void OnDisconnectedPopupClosed() override;

    void StartMatchmaking();
    void StopMatchmaking();
    Task<> C_Matchmaking();
    void OnMatchmakingWindowClosed();

    Task<> matchmakingRoutine;
};

}  // namespace Norvik
