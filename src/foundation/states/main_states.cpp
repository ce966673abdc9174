#include "foundation/states/main_states.h"

namespace Norvik {

void HomeState::OnEnter() {
    BaseState::OnEnter();
    // TODO: NorvikAdapter::HomeEnabled, ForceContinueOrStartDefaultGameMode and OnMainStateFirstTime.
    RequestScene(GameScene::Home);
}

void HomeState::OnSceneChanged(GameScene, GameScene) {
    // TODO: NorvikAdapter::OnMainSceneFirstTime();
}

void GameplayState::OnEnter() {
    BaseState::OnEnter();
    // TODO: NorvikAdapter::OnMainStateFirstTime();
    RequestScene(GameScene::GamePlay);
}

void GameplayState::OnSceneChanged(GameScene, GameScene) {
    // TODO: NorvikAdapter::OnMainSceneFirstTime();
}

}  // namespace Norvik
