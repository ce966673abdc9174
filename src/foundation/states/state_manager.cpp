/*
 * Keeps one app state at a time and leaves the old one before entering the next.
 */
#include "foundation/states/state_manager.h"

#include "foundation/states/start_states.h"
#include "platform/core/runtime.h"

namespace Norvik {

void StateManager::OnStart() {
    if (!currentState) SetState<PreloaderState>();
}

void StateManager::OnQuit() {
    if (currentState) currentState->OnExit();
}

void StateManager::SwitchTo(std::unique_ptr<BaseState> next) {
    if (currentState) currentState->OnExit();
    // The old state is retired, not destroyed on the spot, because the switch may come from one of
    // its own methods, as in `GDPRState::OnEnter`. The new state is stored before it is entered,
    // so its `OnEnter` may switch again.
    Runtime::Retire(std::exchange(currentState, std::move(next)));
    currentState->OnEnter();
}

}  // namespace Norvik
