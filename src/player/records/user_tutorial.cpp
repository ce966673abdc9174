#include "player/records/user_tutorial.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "foundation/tutorial/tutorial_feature.h"
#include "platform/core/json.h"
#include "player/user_data.h"

namespace Norvik {

bool UserTutorial::IsPlayerTutoredOnFeature(TutorialFeature feature) const {
    return std::ranges::count(featureTutorial, NameOf(feature)) > 0;
}

void UserTutorial::RegisterFeatureTutored(TutorialFeature feature, const std::string& droppedAt) {
    if (!IsPlayerTutoredOnFeature(feature)) featureTutorial.push_back(NameOf(feature));
    Save();
    NV_AnalyticsManager::instance().OnTutorialCompleted(NameOf(feature), droppedAt);
    UserData::CheckOnboardingCompletion();
}

bool UserTutorial::IsPlayerTutoredOnCheat(std::string_view name) const {
    return std::ranges::count(cheatTutorial, name) > 0;
}

void UserTutorial::RegisterCheatTutored(std::string_view name) {
    if (!IsPlayerTutoredOnCheat(name)) cheatTutorial.emplace_back(name);
    Save();
}

JSON_RECORD(UserTutorial, featureTutorial, cheatTutorial)

}  // namespace Norvik
