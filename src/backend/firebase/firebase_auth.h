#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/endpoints.h"
#include "backend/firebase/firebase_error.h"
#include "platform/core/event.h"
#include "platform/core/task.h"

namespace Backend {

struct FirebaseUserInfo {
    std::string userId;
    std::string providerId;
    std::string displayName;
    std::string email;
    std::string photoUrl;

    bool operator==(const FirebaseUserInfo&) const = default;
};

struct FirebaseUser : FirebaseUserInfo {
    bool isAnonymous = true;
    std::vector<FirebaseUserInfo> providerData;

    bool operator==(const FirebaseUser&) const = default;
};

/// Anonymous sign-in to one Firebase project. Tokens live only in memory, so each run is a new user.
class FirebaseAuth : public Owner {
public:
    FirebaseAuth(std::string appName, FirebaseProject project);

    const std::string& AppName() const { return appName; }
    const std::optional<FirebaseUser>& CurrentUser() const { return user; }

    /// Yields the current user when there is one already.
    Task<FirebaseUser> SignInAnonymously();

    /// A valid ID token. Renews one that is about to expire, and signs in if nobody is signed in, so that an app which
    /// started offline recovers.
    Task<std::string> IdToken();

    /// Makes the next `IdToken` renew it, after a service has refused it.
    void ExpireToken() { expiry = 0; }

    Event<FirebaseAuth&> StateChanged;
    Event<FirebaseAuth&> IdTokenChanged;

private:
    Task<> Authenticate();
    Task<> SignUp();
    Task<> Refresh();
    void SetTokens(std::string id, std::string refresh, const std::string& lifetimeSeconds);

    std::string appName;
    FirebaseProject project;
    std::optional<FirebaseUser> user;
    std::string idToken;
    std::string refreshToken;
    double expiry = 0;
    std::optional<Task<>> authentication;
};

}  // namespace Backend
