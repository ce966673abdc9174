#pragma once

#include <string>

#include "backend/firebase/firebase_auth.h"
#include "backend/firebase/firestore.h"

namespace Backend {

/// The app's connection to one Firebase project.
struct FirebaseApp {
    /// The user's refresh token is kept in `refreshTokenFile`.
    FirebaseApp(std::string name, const FirebaseProject& project, SecretFile refreshTokenFile = {});

    /// Names this installation to this project, and is the same in every run.
    std::string installationId;
    FirebaseAuth auth;
    Firestore firestore;
};

}  // namespace Backend
