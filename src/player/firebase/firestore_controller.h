#pragma once

#include <string>
#include <string_view>

#include "backend/firebase/firestore.h"
#include "foundation/services/base_service.h"

namespace Norvik {

/// The way to the two document stores: the game's and the framework's.
class NV_FirestoreController final : public BaseService<NV_FirestoreController> {
public:
    static Backend::Firestore& ProjectFirestore();
    static Backend::CollectionReference ProjectCollection(std::string_view path);
    static Backend::CollectionReference NorvikCollection(std::string_view path);

    /// Replaces the player's document with `data`, the id and the time. Fails if `data` has either of those already.
    static Task<> UpdateUserData(std::string HYQid, Json data);

    /// The field as a `T`, or `defaultValue` when it is missing or of another kind.
    template <class T>
    static T TryGetValueFromFirestoreDocument(const Backend::DocumentSnapshot& snapshot, std::string_view propertyName,
                                              T defaultValue = {}) {
        return snapshot.TryGet<T>(propertyName).value_or(std::move(defaultValue));
    }

    void OnApplicationQuit() override;
};

}  // namespace Norvik
