#include "backend/firebase/firebase_auth.h"

#include "backend/firebase/firebase_request.h"
#include "platform/core/json.h"
#include "platform/io/web.h"

namespace Backend {

using namespace FirebaseRequest;

namespace {

constexpr int RenewalMarginSeconds = 300;

}  // namespace

struct FirebaseAuth::Grant {
    std::string userId;
    std::string idToken;
    std::string refreshToken;
    std::string lifetimeSeconds;
};

FirebaseAuth::FirebaseAuth(std::string appName, FirebaseProject project)
    : appName(std::move(appName)), project(std::move(project)) {}

Task<FirebaseUser> FirebaseAuth::SignInAnonymously() {
    if (user) co_await NextFrame();
    co_await IdToken();
    co_return *user;
}

Task<std::string> FirebaseAuth::IdToken() {
    if (user && DateTime::UtcNow() < renewAt) co_return idToken;
    if (!authentication.IsRunning()) authentication = user ? Refresh() : SignUp();
    co_await authentication;
    co_return idToken;
}

Task<std::string> FirebaseAuth::SendAuthorized(WebRequest request, std::string scheme) {
    const Scope untilAbandoned;  // stopping this abandons the request
    for (bool renewed = false;; renewed = true) {
        const std::string token = co_await IdToken();
        request.headers["Authorization"] = scheme + " " + token;
        WebResponse response = co_await Web::Send(request).OwnedBy(untilAbandoned).Taken();
        if (response.status != 401 || renewed) co_return BodyOf(std::move(response));
        if (token == idToken) renewAt = {};
    }
}

Task<> FirebaseAuth::SignUp() {
    const auto request = Post(project.authAddress + "v1/accounts:signUp", {{"returnSecureToken", true}});
    const std::string body = BodyOf(co_await Web::Send(WithKey(request, project.apiKey)));
    ReadAnswer(body, [this](const Json& answer) {
        Adopt({answer.at("localId"), answer.at("idToken"), answer.at("refreshToken"), answer.at("expiresIn")});
    });
}

Task<> FirebaseAuth::Refresh() {
    const auto request =
        Post(project.tokenAddress + "v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
    WebResponse response = co_await Web::Send(WithKey(request, project.apiKey));
    if (response.status == 400) co_return co_await SignUp();  // the account is gone, and an anonymous one is cheap

    ReadAnswer(BodyOf(std::move(response)), [this](const Json& answer) {
        Adopt({answer.at("user_id"), answer.at("id_token"), answer.at("refresh_token"), answer.at("expires_in")});
    });
}

void FirebaseAuth::Adopt(Grant grant) {
    idToken = std::move(grant.idToken);
    refreshToken = std::move(grant.refreshToken);
    const int lifetime = std::max(ParseInt(grant.lifetimeSeconds).value_or(0), 2 * RenewalMarginSeconds);
    renewAt = DateTime::UtcNow().AddSeconds(lifetime - RenewalMarginSeconds);

    if (!user || user->userId != grant.userId) {
        user = FirebaseUser{{.userId = std::move(grant.userId), .providerId = "Firebase"}};
        StateChanged.Raise(*this);
    }
    IdTokenChanged.Raise(*this);
}

}  // namespace Backend
