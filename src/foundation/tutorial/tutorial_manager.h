#pragma once

#include <optional>
#include <vector>

#include "analytics/conditions/triggered_condition.h"
#include "foundation/services/singleton.h"
#include "foundation/states/game_scene.h"
#include "foundation/tutorial/tutorial_feature.h"

namespace Norvik {

class UserTutorial;

struct TutorialFeatureConfig {
    TutorialFeature Feature = TutorialFeature::GAMEPLAY;
    /// Whether it is also for those who installed an earlier version.
    bool IncludeOldUsers = false;
    /// Left out, it holds at the app's start.
    NV_TriggeredConditionV2 SessionStartCondition;
};

/// Remote config's `RCNV_TUTORIAL_CONFIG`.
struct TutorialConfig {
    std::vector<TutorialFeatureConfig> ActiveTutorial;
};

/// Starts the feature tutorials that remote config asks for, and records those that are over.
class NV_TutorialManager final : public Singleton<NV_TutorialManager> {
public:
    /// Reads the configuration, so remote config should be ready.
    NV_TutorialManager();

    static UserTutorial& usertutorial();

    /// Excuses old users, and registers the conditions of the tutorials that start later than the app.
    void Init();

    /// These two tell whether a tutorial has started.
    bool StartAppInitTutorial();
    bool TryStartTutorialFeature(TutorialFeature feature);

    bool ShouldStartFeatureTutorial(TutorialFeature feature) const;
    void StartFeatureTutorial(TutorialFeature feature);
    static bool LoadTutorialState(TutorialFeature feature);

    void OnTutorialSceneLoaded(GameScene prevScene, GameScene newScene);
    void TutorialSceneLoaded() {}
    void TutorialComplete() { CurrentTutorial.reset(); }
    /// Without success, the current screen is noted as the place where the player gave up.
    static void RegisterFeatureTutored(TutorialFeature feature, bool success);

    std::optional<TutorialFeature> CurrentTutorial;

private:
    TutorialConfig config;
};

}  // namespace Norvik
