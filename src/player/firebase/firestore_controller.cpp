#include "player/firebase/firestore_controller.h"

#include "backend/firebase/firestore_value.h"
#include "backend/services.h"
#include "platform/core/json.h"
#include "player/firebase/norvik_firebase_config.h"

namespace Norvik {
namespace {

void AddField(Json& fields, const char* name, Json value) {
    if (fields.contains(name)) throw std::invalid_argument(Concat("The user document already has the field ", name));
    fields[name] = std::move(value);
}

}  // namespace

Backend::Firestore& NV_FirestoreController::ProjectFirestore() {
    return Backend::Services::instance().game.firestore;
}

Backend::CollectionReference NV_FirestoreController::ProjectCollection(std::string_view path) {
    return ProjectFirestore().Collection(path);
}

Backend::CollectionReference NV_FirestoreController::NorvikCollection(std::string_view path) {
    return NV_NorvikFirebaseConfig::NorvikFirebaseApp().firestore.Collection(path);
}

Task<> NV_FirestoreController::UpdateUserData(std::string HYQid, Json data) {
    AddField(data, "HYQ_ID", HYQid);
    AddField(data, "Date_Updated", Backend::FirestoreValue::Timestamp(DateTime::UtcNow()));
    co_await ProjectCollection("users").Document(HYQid).Set(std::move(data));
}

void NV_FirestoreController::OnApplicationQuit() {
    if (!IsReady()) return;
    ProjectFirestore().Terminate();
    ProjectFirestore().ClearPersistence();
}

}  // namespace Norvik
