#pragma once

#include <string>

#include "backend/firebase/firebase_auth.h"
#include "backend/firebase/firestore.h"

namespace Backend {

/// The app's connection to one Firebase project.
struct FirebaseApp {
    FirebaseApp(std::string name, const FirebaseProject& project);

    /// Names this installation to this project, and is the same in every run.
    std::string installationId;
    FirebaseAuth auth;
    Firestore firestore;
};

}  // namespace Backend
