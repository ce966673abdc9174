/*
 * Decides from remote config and the player's record which feature tutorial starts, and when.
 * Tutorials valid at the app's start are tried by `StartAppInitTutorial`, the others by conditions
 * that `Init` registers. Both ways meet in `TryStartTutorialFeature`, which checks the feature
 * again before it switches the app's state. `Init` belongs before the start attempt, since it
 * excuses old users.
 */
#include "foundation/tutorial/tutorial_manager.h"

#include <algorithm>

#include "analytics/conditions/condition_controller.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/states/main_states.h"
#include "foundation/states/scene_controller.h"
#include "foundation/states/state_manager.h"
#include "platform/core/json.h"
#include "platform/scene/scenes.h"
#include "player/user_data.h"

namespace Norvik {

JSON_RECORD(TutorialFeatureConfig, Feature, IncludeOldUsers, SessionStartCondition)
JSON_RECORD(TutorialConfig, ActiveTutorial)

bool TutorialFeatureExtension::IsComplete(TutorialFeature feature) {
    return UserData::userTutorial().IsPlayerTutoredOnFeature(feature);
}

NV_TutorialManager::NV_TutorialManager()
    : config(NV_RemoteConfigController::instance().GetRCValueForObject<TutorialConfig>(
          RCNorvikInternal::RCNV_TUTORIAL_CONFIG)) {}

UserTutorial& NV_TutorialManager::usertutorial() {
    return UserData::userTutorial();
}

void NV_TutorialManager::Init() {
    for (TutorialFeatureConfig& entry : config.ActiveTutorial) {
        const TutorialFeature feature = entry.Feature;
        // A feature that is complete already is skipped, so its record is not written again at
        // each launch.
        if (UserData::OldUser() && !entry.IncludeOldUsers && !TutorialFeatureExtension::IsComplete(feature)) {
            RegisterFeatureTutored(feature, true);
        }
        // A condition valid at `INIT` is left to `StartAppInitTutorial`, so that a tutorial is not
        // triggered from both sides.
        if (!entry.SessionStartCondition.IsLocationValid(TriggerLocation::INIT)) {
            // The condition may fire long after this, so the callback goes through
            // `TryStartTutorialFeature`, which looks at completion anew.
            NV_ConditionController::RegisterCondition(entry.SessionStartCondition,
                                                      [this, feature](auto&) { TryStartTutorialFeature(feature); });
        }
    }
}

bool NV_TutorialManager::StartAppInitTutorial() {
    // Stops at the first entry that starts, so the order in the config is the order of preference.
    // The start comes last in the chain because it has effects; an entry that refuses lets the
    // next one try.
    return std::ranges::any_of(config.ActiveTutorial, [this](const TutorialFeatureConfig& entry) {
        const NV_TriggeredConditionV2& condition = entry.SessionStartCondition;
        return !TutorialFeatureExtension::IsComplete(entry.Feature) &&
               condition.IsLocationValid(TriggerLocation::INIT) && condition.IsDynamicConditionValid() &&
               TryStartTutorialFeature(entry.Feature);
    });
}

bool NV_TutorialManager::TryStartTutorialFeature(TutorialFeature feature) {
    if (!ShouldStartFeatureTutorial(feature)) return false;
    // Only its screen can end a tutorial: without one, the player would be stuck at every launch.
    if (!Scenes::Exists(NameOf(GameScene::GameplayTutorial))) {
        Debug::LogWarningFormat("Tutorial {0} has no screen and is not started", feature);
        return false;
    }
    Debug::LogFormat("Tutorial {0} start", feature);
    StartFeatureTutorial(feature);
    return true;
}

bool NV_TutorialManager::ShouldStartFeatureTutorial(TutorialFeature feature) const {
    // A feature that the config does not list is refused, even when a caller asks for it directly.
    return std::ranges::count(config.ActiveTutorial, feature, &TutorialFeatureConfig::Feature) > 0 &&
           !TutorialFeatureExtension::IsComplete(feature);
}

void NV_TutorialManager::StartFeatureTutorial(TutorialFeature feature) {
    // Set before the state switch, so it is already in place when the tutorial state is entered.
    CurrentTutorial = feature;
    if (LoadTutorialState(feature))
        SceneController::OnSceneChanged->Add(*this, &NV_TutorialManager::OnTutorialSceneLoaded);
}

void NV_TutorialManager::OnTutorialSceneLoaded(GameScene, GameScene) {
    // Listens for one scene change only; without this it would be called at every later one.
    SceneController::OnSceneChanged->Remove(*this);
}

bool NV_TutorialManager::LoadTutorialState(TutorialFeature feature) {
    // `SetState` is not forced, so a tutorial state that is already running is not replaced, and
    // the result is false.
    return feature == TutorialFeature::GAMEPLAY && StateManager::instance().SetState<GameplayTutorialState>();
}

void NV_TutorialManager::RegisterFeatureTutored(TutorialFeature feature, bool success) {
    // An empty screen name stands for success.
    usertutorial().RegisterFeatureTutored(feature, success ? "" : UserData::userStats().GetCurrentScreen());
}

}  // namespace Norvik
