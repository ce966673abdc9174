#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/static.h"
#include "platform/core/task.h"
#include "player/playfab/pf_bridge.h"

namespace Backend {
struct LoginResult;
struct PlayFabError;
}  // namespace Backend

namespace Norvik {

/// Account helpers beside the login of `PlayfabUtils`: the device ids, linking the device to the account, logging out,
/// and checking what a player types for an account.
class PF_Authentication {
public:
    /// The details and how to show them.
    using SuccessfulLoginHandler = Event<const std::string&, MessageDisplayStyle>;
    using FailedLoginHandler = Event<const std::string&, MessageDisplayStyle>;

    static inline Static<SuccessfulLoginHandler> OnLoginSuccess;
    static inline Static<FailedLoginHandler> OnLoginFail;

    static inline Static<std::string> android_id;
    static inline Static<std::string> ios_id;
    static inline Static<std::string> custom_id;
    static inline Static<bool> isLoggedOut;
    static inline Static<bool> usedManualFacebook;
    static inline const std::vector<std::string> FacebookPermissionKeys{"public_profile", "email", "user_friends"};

    static void RaiseLoginSuccessEvent(const std::string& details, MessageDisplayStyle style);
    static void RaiseLoginFailedEvent(const std::string& details, MessageDisplayStyle style);

    /// Takes the device's unique identifier as the id of its platform. True where that is a mobile one, whose id an
    /// account can be linked to; elsewhere it becomes the custom id.
    static bool GetDeviceId(bool silent);
    /// False: the game runs on the desktop.
    static bool CheckForSupportedMobilePlatform();
    static Task<> LinkDeviceId();
    static void UnlinkDeviceId();
    /// Forgets the account and starts the loading anew.
    static void Logout();

    static void OnLoginResult(const Backend::LoginResult& result);
    static void OnLoginError(const Backend::PlayFabError& error);
    static void OnRegisterResult();

    static bool ValidateEmail(const std::string& em);
    /// Both the same, and longer than 5 characters.
    static bool ValidatePassword(const std::string& p1, const std::string& p2);
};

}  // namespace Norvik
