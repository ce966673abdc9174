/*
 * Decides what the home and gameplay states do on entry, and tells the adapter of their scene
 * changes. The base `OnEnter` runs first, so the listener is in place before a scene is requested.
 */
#include "foundation/states/main_states.h"

#include "foundation/logging/guard.h"
#include "foundation/tutorial/tutorial_manager.h"
#include "session/norvik_adapter.h"

namespace Norvik {

void HomeState::OnEnter() {
    BaseState::OnEnter();
    NorvikAdapter& adapter = NorvikAdapter::instance();
    if (!NorvikAdapter::HomeEnabled()) return adapter.ForceContinueOrStartDefaultGameMode();
    // An exception here does not stop the scene request. If the call replaces this state,
    // `RequestScene` does nothing.
    Attempt([&] { adapter.OnMainStateFirstTime(); });
    RequestScene(GameScene::Home);
}

void HomeState::OnSceneChanged(GameScene, GameScene) {
    NorvikAdapter::instance().OnMainSceneFirstTime();
}

void GameplayState::OnEnter() {
    BaseState::OnEnter();
    Attempt([] { NorvikAdapter::instance().OnMainStateFirstTime(); });
    // If the tutorial starts, this state requests no scene itself.
    if (NV_TutorialManager::instance().TryStartTutorialFeature(TutorialFeature::GAMEPLAY)) return;
    RequestScene(GameScene::GamePlay);
}

void GameplayState::OnSceneChanged(GameScene, GameScene) {
    NorvikAdapter::instance().OnMainSceneFirstTime();
}

void GameplayTutorialState::RegisterTutorialComplete(bool success) {
    // The tutorial is completed whatever `success` says; the flag is only recorded with the
    // feature.
    NV_TutorialManager::instance().TutorialComplete();
    NV_TutorialManager::RegisterFeatureTutored(TutorialFeature::GAMEPLAY, success);
}

}  // namespace Norvik
