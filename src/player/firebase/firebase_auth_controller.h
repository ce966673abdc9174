#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/firebase/firebase_auth.h"
#include "foundation/services/base_service.h"
#include "platform/core/ref.h"

namespace Norvik {

/// Signs the device in anonymously to the game's Firebase project and the framework's. It becomes usable even if that
/// fails.
class NV_FirebaseAuthController final : public BaseService<NV_FirebaseAuthController> {
public:
    static inline Static<Event<>> OnLoginComplete;
    /// The latest sign-in.
    static inline Static<Task<Backend::FirebaseUser>> LoginTask;

    Task<> FirebaseLogin();
    void OnApplicationQuit() override;

private:
    Task<> InitializeRequirements() override { return FirebaseLogin(); }

    void HandleSignInWithUser(const Task<Backend::FirebaseUser>& task);
    void OnFirebaseLoginComplete();

    void AuthStateChanged(Backend::FirebaseAuth& sender);
    Task<> IdTokenChanged(Ref<Backend::FirebaseAuth> sender);
    void LogDetailedUserInfo(const Backend::FirebaseUser& user, int indentLevel) const;
    void LogUserInfo(const Backend::FirebaseUserInfo& userInfo, int indentLevel) const;

    /// The user last seen, by the name of the Firebase app.
    std::map<std::string, std::optional<Backend::FirebaseUser>> userByAuth;
};

}  // namespace Norvik
