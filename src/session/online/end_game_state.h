#pragma once

#include "session/online/base_state.h"

namespace Norvik {

/// The game is decided: there is no timer any more, and the connection no longer matters.
class OnlineMultipalyerEndGameState final : public OnlineMultiplayerBaseState {
public:
    using OnlineMultiplayerBaseState::OnlineMultiplayerBaseState;

    void OnEnter(const OnlineMultiplayerConfig& settings) override;

private:
    void OnPlayerDisconnected() override {}
    void OnPlayerReconnected() override {}
};

}  // namespace Norvik
