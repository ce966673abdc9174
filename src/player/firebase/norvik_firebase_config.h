#pragma once

namespace Backend {
struct FirebaseApp;
struct FirebaseProject;
}  // namespace Backend

namespace Norvik {

/// The framework's own Firebase project, beside the game's. Its settings come from the services file.
class NV_NorvikFirebaseConfig {
public:
    static const Backend::FirebaseProject& CreateNorvikAppOptions();
    static Backend::FirebaseApp& NorvikFirebaseApp();
};

}  // namespace Norvik
