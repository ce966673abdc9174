/*
 * Reads the onboarding definition from Firestore and checks it against the player's conditions and
 * finished tutorials.
 */
#include "foundation/tutorial/onboarding_config_firestore.h"

#include <algorithm>

#include "platform/core/json.h"
#include "player/firebase/firestore_controller.h"

namespace Norvik {

JSON_RECORD(OnboardingConfigFirestore, Tutorials, Conditions)

Task<OnboardingConfigFirestore> OnboardingConfigFirestore::Load() {
    const auto document = co_await NV_FirestoreController::ProjectCollection("onboarding").Document("config").Get();
    co_return FromJson<OnboardingConfigFirestore>(document.Fields());
}

std::vector<TutorialFeature> OnboardingConfigFirestore::TutorialComplete() const {
    std::vector<TutorialFeature> features;
    for (const std::string& name : Tutorials) {
        // An unknown name drops out here, so it cannot keep the onboarding from ever being
        // complete.
        if (const auto feature = ParseEnum<TutorialFeature>(name)) features.push_back(*feature);
    }
    return features;
}

bool OnboardingConfigFirestore::OnboardingComplete() const {
    // `all_of` is true for an empty list, which is why an empty definition counts as complete. The
    // tutorials are checked only if all conditions hold.
    return std::ranges::all_of(Conditions, &NV_ConditionFirestore::IsValid) &&
           std::ranges::all_of(TutorialComplete(), TutorialFeatureExtension::IsComplete);
}

}  // namespace Norvik
