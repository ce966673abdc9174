#include "session/online/player_profile.h"

#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/widgets/rich_text.h"
#include "player/firebase/firestore_controller.h"

namespace Norvik {

Task<PlayerProfile> PlayerProfile::GetRandomAIProfile() {
    const Backend::QuerySnapshot profiles =
        co_await NV_FirestoreController::ProjectCollection(AI_PLAYER_COLLECTION).GetAll();
    co_return PlayerProfile{FieldOr(Random::Pick(profiles).Fields(), "Name", std::string())};
}

std::string PlayerProfile::NameForLabel() const {
    return EscapeRichText(Name);
}

}  // namespace Norvik
