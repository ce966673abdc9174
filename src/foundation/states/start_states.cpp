/*
 * Leads the app from launch to its first main state: basic services, consent, loading screen,
 * remaining services, and then a tutorial, a game in progress, the home screen or the default game
 * mode. The states start work on entry and move on through `StateManager` when an event or a
 * finished scene change reports back. Steps wrapped in `Attempt` may fail without stopping the
 * start.
 */
#include "foundation/states/start_states.h"

#include "engagement/consent/consent_controller.h"
#include "engagement/surveys/survey_controller.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/services/norvik_initializer.h"
#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "foundation/tutorial/tutorial_manager.h"
#include "monetization/customization/customization_controller.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "monetization/rewards/reward_controller.h"
#include "platform/host/device.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

// Static because `SetState` makes a new `LoadingState` each time, and a member would forget that
// the inits have run.
Static<bool> featuresInitialized;

/// Whether the player has been away long enough to be put back into a game in progress.
bool ShouldAutoContinue() {
    // The comparison below is strict: with a threshold of 30, exactly 30 minutes away is not
    // enough.
    const int threshold = NV_RemoteConfigController::instance().GetRCValueForGeneric(
        RCNorvikInternal::RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES, 0);
    return Common::MinutesDifference(UserData::userStats().GetLastOpenedTime(), DateTime::UtcNow()) > threshold;
}

}  // namespace

void PreloaderState::OnEnter() {
    BaseState::OnEnter();
    DebugManager::SetIsDebugBuild(Device::IsDebugBuild());
    NorvikInitializer& initializer = NorvikInitializer::instance();
    // Added before the services are started, so that a report made during that call is not missed.
    initializer.OnInitialized.Add(*this, [] { StateManager::instance().SetState<GDPRState>(); });
    initializer.InitializeBasicServices();
}

void GDPRState::OnEnter() {
    // Only this branch loads a scene, and `OnSceneChanged` then takes over. A player who need not
    // consent goes on at once.
    BaseState::OnEnter();
    // By now the consent service is ready, or has failed and answers from the location alone.
    if (NV_ConsentController::instance().IsConsentRequired()) return RequestScene(GameScene::GDPR);
    StateManager::instance().SetState<LoadingState>();
}

void GDPRState::OnSceneChanged(GameScene, GameScene) {
    // The player may have answered while the scene was still fading in.
    NV_ConsentController& consent = NV_ConsentController::instance();
    const auto onConsentChanged = [](bool given) {
        if (given) StateManager::instance().SetState<LoadingState>();
    };
    consent.ConsentChanged.Replace(*this, onConsentChanged);
    // An answer given during the fade came before the handler was in place, so the present
    // situation is put through the same handler. If consent is still required this does nothing,
    // and the state waits for the event.
    onConsentChanged(!consent.IsConsentRequired());
}

LoadingState::LoadingState()
    : featureInits{
          [] { SurveyController::Init(); },
          [] { NV_TutorialManager::instance().Init(); },
          [] { NV_CrossPromotionController::instance().Init(); },
          [] { NV_RewardController::instance().Init(); },
      } {}

void LoadingState::OnEnter() {
    BaseState::OnEnter();
    RequestScene(GameScene::LoadingScreen);
}

void LoadingState::OnSceneChanged(GameScene, GameScene) {
    NV_AudioLogoController::instance().Play();
    NorvikInitializer& initializer = NorvikInitializer::instance();
    // The handler is in place before the services start, and they start only once the loading
    // screen has been reached.
    initializer.OnServicesInitialized.Replace(*this, &LoadingState::OnServicesStarted);
    initializer.Inititalize();
}

Task<> LoadingState::OnServicesStarted() {
    Attempt([] { NorvikAdapter::instance().UpdateConsent(); });
    co_await AttemptTask([] { return NV_CustomizationController::instance().Initialize(); });
    // The flag is set before the inits run, so one that throws is not tried again by a later
    // loading state. They have to precede `StartAppInitTutorial`, because the tutorial manager's
    // `Init` excuses old users who might otherwise be sent into the tutorial.
    if (!std::exchange(*featuresInitialized, true)) std::ranges::for_each(featureInits, Attempt);
    // Stays false if the attempt throws, so the player still gets to a main state.
    bool tutoring = false;
    Attempt([&] { tutoring = NV_TutorialManager::instance().StartAppInitTutorial(); });
    // A tutorial that has started has set its own state, which moving on from here would replace.
    if (!tutoring) MoveToMainState();
}

void LoadingState::MoveToMainState() {
    NorvikAdapter& adapter = NorvikAdapter::instance();
    Attempt([&] { adapter.OnMainStateFirstTime(); });

    bool continued = false;
    // The adapter is asked to continue a game only if the player was away long enough. If either
    // call throws, `continued` stays false and the normal way in is taken.
    Attempt([&] { continued = ShouldAutoContinue() && adapter.ContinueFirstGameModeInProgress(); });
    if (continued) return;

    if (NorvikAdapter::HomeEnabled()) {
        StateManager::instance().SetState<HomeState>();
    } else {
        adapter.ForceContinueOrStartDefaultGameMode();
    }
}

}  // namespace Norvik
