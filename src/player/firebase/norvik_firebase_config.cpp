#include "player/firebase/norvik_firebase_config.h"

#include "backend/services.h"
#include "foundation/settings/project_settings.h"

namespace Norvik {

const NV_NorvikFirebaseConfig& NV_ProjectSettings::firebaseConfig() {
    static constexpr NV_NorvikFirebaseConfig Config;
    return Config;
}

const Backend::FirebaseProject& NV_NorvikFirebaseConfig::CreateNorvikAppOptions() {
    return Backend::Services::instance().endpoints.norvik;
}

Backend::FirebaseApp& NV_NorvikFirebaseConfig::NorvikFirebaseApp() {
    return Backend::Services::instance().norvik;
}

}  // namespace Norvik
