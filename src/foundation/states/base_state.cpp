/*
 * Logs how long a state lasts and forwards scene changes to it between `OnEnter` and `OnExit`. An
 * override of either must call the base, or the listener is not added or removed.
 */
#include "foundation/states/base_state.h"

#include "foundation/logging/debug.h"
#include "foundation/states/scene_controller.h"

namespace Norvik {
namespace {

constexpr const char* LogCategory = "STATE";

}  // namespace

void BaseState::OnEnter() {
    stateEnterTime = DateTime::Now();
    Debug::LogCustom("Enter", LogCategory, this);
    SceneController::OnSceneChanged->Add(*this, &BaseState::HandleSceneChanged);
}

void BaseState::OnExit() {
    Debug::LogCustom(Format("Exit ({0:s\\.fff})", DateTime::Now() - stateEnterTime), LogCategory, this);
    SceneController::OnSceneChanged->Remove(*this);
}

void BaseState::RequestScene(GameScene scene) {
    if (!IsAlive()) return;  // a call earlier in its enter step has replaced this state
    refusedScene = SceneController::instance().RequestSceneChange(scene) ? std::nullopt : std::optional(scene);
}

void BaseState::HandleSceneChanged(GameScene prevScene, GameScene newScene) {
    // The change that just ended was the one in the way, so it leads to a new request and is not
    // passed on.
    if (refusedScene) return RequestScene(*refusedScene);
    OnSceneChanged(prevScene, newScene);
}

}  // namespace Norvik
