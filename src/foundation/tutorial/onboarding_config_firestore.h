#pragma once

#include <string>
#include <vector>

#include "analytics/conditions/condition.h"
#include "foundation/tutorial/tutorial_feature.h"
#include "platform/core/task.h"

namespace Norvik {

/// The cloud's definition of a new player's first steps. An empty one is complete.
class OnboardingConfigFirestore {
public:
    /// Empty if there is no such document; fails if it cannot be read.
    static Task<OnboardingConfigFirestore> Load();

    /// The tutorials to be completed. A name that this version does not know is left out.
    std::vector<TutorialFeature> TutorialComplete() const;
    bool OnboardingComplete() const;

    std::vector<std::string> Tutorials;
    std::vector<NV_ConditionFirestore> Conditions;
};

}  // namespace Norvik
