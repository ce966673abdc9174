#include "foundation/states/start_states.h"

#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/services/norvik_initializer.h"
#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "platform/host/device.h"

namespace Norvik {
namespace {

Static<bool> featuresInitialized;

/// These register conditions, and the loading state can be entered again.
void InitFeaturesOnce() {
    if (std::exchange(*featuresInitialized, true)) return;
    // TODO: Attempt([] { SurveyController::Init(); });
    // TODO: Attempt([] { NV_TutorialManager::instance().Init(); });
    // TODO: Attempt([] { NV_CrossPromotionController::instance().Init(); });
    // TODO: Attempt([] { NV_RewardController::instance().Init(); });
}

}  // namespace

void PreloaderState::OnEnter() {
    BaseState::OnEnter();
    DebugManager::SetIsDebugBuild(Device::IsDebugBuild());
    NorvikInitializer& initializer = NorvikInitializer::instance();
    initializer.OnInitialized.Add(*this, [] { StateManager::instance().SetState<GDPRState>(); });
    initializer.InitializeBasicServices();
}

void GDPRState::OnEnter() {
    BaseState::OnEnter();
    // TODO: if NV_ConsentController is neither ready nor failed, wait for its OnReadyToUse instead.
    OnConsentReady();
}

void GDPRState::OnConsentReady() {
    // TODO: if (NV_ConsentController::instance().IsConsentRequired()) return RequestScene(GameScene::GDPR); when that
    // service has failed, it must answer from the location and an empty record.
    StateManager::instance().SetState<LoadingState>();
}

void GDPRState::OnSceneChanged(GameScene, GameScene) {
    // TODO: on NV_ConsentController::ConsentChanged(true), enter the LoadingState (Replace this state's listener).
}

void LoadingState::OnEnter() {
    BaseState::OnEnter();
    RequestScene(GameScene::LoadingScreen);
}

void LoadingState::OnSceneChanged(GameScene, GameScene) {
    // TODO: play the jingle of NV_AudioLogoController.
    NorvikInitializer& initializer = NorvikInitializer::instance();
    initializer.OnServicesInitialized.Replace(*this, &LoadingState::OnServicesStarted);
    initializer.Inititalize();
}

Task<> LoadingState::OnServicesStarted() {
    // TODO: Attempt([] { NorvikAdapter::UpdateConsent(); });
    // TODO: co_await AttemptTask([] { return NV_CustomizationController::instance().Initialize(); });
    InitFeaturesOnce();
    MoveToMainState();
    co_return;
}

void LoadingState::MoveToMainState() {
    // TODO: NorvikAdapter::OnMainStateFirstTime, ContinueFirstGameModeInProgress and HomeEnabled.
    StateManager::instance().SetState<HomeState>();
}

}  // namespace Norvik
