#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/endpoints.h"
#include "backend/firebase/firebase_error.h"
#include "backend/secret_file.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/io/web_request.h"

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

/// Anonymous sign-in to one Firebase project. An installation keeps its user from run to run: the refresh token is
/// kept in `refreshTokenFile`, renewed at the next start, and a new user is signed up only when the service refuses it.
/// The ID token lives only in memory.
class FirebaseAuth : public Owner {
public:
    FirebaseAuth(std::string appName, FirebaseProject project, SecretFile refreshTokenFile = {});

    const std::string& AppName() const { return appName; }
    const std::optional<FirebaseUser>& CurrentUser() const { return user; }

    /// Yields the current user when there is one already.
    Task<FirebaseUser> SignInAnonymously();

    /// A valid ID token. Renews one that is about to expire, and signs in if nobody is signed in, so that an app which
    /// started offline recovers.
    Task<std::string> IdToken();

    /// Sends a request in the user's name and yields the body of its answer. A refused token is renewed once.
    Task<std::string> SendAuthorized(WebRequest request, std::string scheme);

    Event<FirebaseAuth&> StateChanged;
    Event<FirebaseAuth&> IdTokenChanged;

private:
    struct Grant;

    Task<> Authenticate();
    Task<> SignUp();
    Task<> Refresh();
    void Adopt(Grant grant);

    std::string appName;
    FirebaseProject project;
    SecretFile refreshTokenFile;
    std::optional<FirebaseUser> user;
    std::string idToken;
    std::string refreshToken;
    DateTime renewAt;
    Task<> authentication;
};

}  // namespace Backend
