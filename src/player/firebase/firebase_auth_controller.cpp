#include "player/firebase/firebase_auth_controller.h"

#include "backend/local/firebase_analytics.h"
#include "backend/services.h"
#include "platform/core/json.h"
#include "player/firebase/norvik_firebase_config.h"

namespace Norvik {
namespace {

using Backend::FirebaseAuth;
using Backend::FirebaseUser;

FirebaseAuth& DefaultAuth() {
    return Backend::Services::instance().game.auth;
}

std::string Indent(int level) {
    return std::string(2 * static_cast<std::size_t>(level), ' ');
}

/// How a task has ended, in words for the log.
std::string LogTaskCompletion(const Task<FirebaseUser>& task, std::string_view operation) {
    if (task.Succeeded()) return Concat(operation, " completed");
    if (task.IsCancelled()) return Concat(operation, " canceled.");
    try {
        std::rethrow_exception(task.Error());
    } catch (const Backend::FirebaseException& error) {
        return Format("AuthError.{0}: {1}", error.code, error.what());
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

Task<> NV_FirebaseAuthController::FirebaseLogin() {
    try {
        Log("Attempting Anonymous Login");
        Backend::Services::instance().firebaseAnalytics->SetUserProperty("sign_up_method", "Anonymous");
        DefaultAuth().StateChanged.Replace(*this, &NV_FirebaseAuthController::AuthStateChanged);
        DefaultAuth().IdTokenChanged.Replace(*this, &NV_FirebaseAuthController::IdTokenChanged);

        *LoginTask = DefaultAuth().SignInAnonymously();
        co_await *LoginTask;
        *LoginTask = NV_NorvikFirebaseConfig::NorvikFirebaseApp().auth.SignInAnonymously();
        co_await LoginTask->Ended();
        HandleSignInWithUser(*LoginTask);
    } catch (const std::exception& error) {
        LogException(std::runtime_error(Format("Firebase Login Exception : {0}", error.what())));
    }
}

void NV_FirebaseAuthController::HandleSignInWithUser(const Task<FirebaseUser>& task) {
    if (task.Succeeded()) return OnFirebaseLoginComplete();
    LogError("Firebase Login failed with message: " + LogTaskCompletion(task, "Sign-in"));
}

void NV_FirebaseAuthController::OnFirebaseLoginComplete() {
    Log("Login: succesfull");
    OnLoginComplete->Raise();
    Backend::Services::instance().firebaseAnalytics->LogEvent("login", Json::object());
}

void NV_FirebaseAuthController::OnApplicationQuit() {
    DefaultAuth().StateChanged.Remove(*this);
    DefaultAuth().IdTokenChanged.Remove(*this);
}

void NV_FirebaseAuthController::AuthStateChanged(FirebaseAuth& sender) {
    const auto& user = sender.CurrentUser();
    const auto previous = std::exchange(userByAuth[sender.AppName()], user);
    if (user == previous) return;
    if (!user) return Log("Signed out " + previous->userId);
    Log("AuthStateChanged Signed in " + user->userId);
    LogDetailedUserInfo(*user, 1);
}

Task<> NV_FirebaseAuthController::IdTokenChanged(Ref<FirebaseAuth> sender) {
    if (!sender->CurrentUser()) co_return;
    try {
        co_await sender->IdToken();
    } catch (const Backend::FirebaseException& error) {
        Debug::LogHandledException(error);
    }
}

void NV_FirebaseAuthController::LogDetailedUserInfo(const FirebaseUser& user, int indentLevel) const {
    LogUserInfo(user, indentLevel);
    Log(Format("{0}Anonymous: {1}", Indent(indentLevel), user.isAnonymous));
    for (std::size_t i = 0; i < user.providerData.size(); ++i) {
        Log(Format("{0}Provider Data: {1}", Indent(indentLevel), i));
        LogUserInfo(user.providerData[i], indentLevel + 2);
    }
}

void NV_FirebaseAuthController::LogUserInfo(const Backend::FirebaseUserInfo& userInfo, int indentLevel) const {
    const auto logIfSet = [&](std::string_view label, const std::string& value) {
        if (!value.empty()) Log(Format("{0}{1}: {2}", Indent(indentLevel), label, value));
    };
    logIfSet("Display Name", userInfo.displayName);
    logIfSet("Email", userInfo.email);
    logIfSet("Photo URL", userInfo.photoUrl);
    logIfSet("Provider ID", userInfo.providerId);
    logIfSet("User ID", userInfo.userId);
}

}  // namespace Norvik
