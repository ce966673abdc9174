#include "session/online/end_game_state.h"

#include "session/online/online_multiplayer_controller.h"

namespace Norvik {

void OnlineMultipalyerEndGameState::OnEnter(const OnlineMultiplayerConfig& settings) {
    if (controller.matchmakingMultiplayerUI) controller.matchmakingMultiplayerUI->Destroy();
    OnlineMultiplayerBaseState::OnEnter(settings);
}

}  // namespace Norvik
