#include "backend/firebase/firebase_auth.h"

#include <fmt/format.h>

#include "backend/firebase/firebase_request.h"
#include "platform/core/console.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/web.h"

namespace Backend {

using namespace FirebaseRequest;

namespace {

constexpr int RenewalMarginSeconds = 300;

/// What the service said when it refused, for the log. It never echoes a token, and if it did, the token is cut out.
std::string RefusalOf(const WebResponse& response, const std::string& refreshToken) {
    const Json answer = TryParseJson(response.body).value_or(Json());
    const Json* error = FindField(answer, "error");
    std::string text = response.Error();
    for (const char* part : {"status", "message"}) {
        const Json* field = error ? FindField(*error, part) : nullptr;
        if (field && field->is_string()) text += " " + field->get<std::string>();
    }
    return refreshToken.empty() ? text : ReplaceAll(text, refreshToken, "(the token)");
}

/// A token kept for another project, as after a change of the services file, would only be refused.
std::string KeptToken(const SecretFile& file, const std::string& projectId) {
    const Json kept = TryParseJson(file.Read().value_or("")).value_or(Json());
    const Json* project = FindField(kept, "projectId");
    const Json* token = FindField(kept, "refreshToken");
    if (!project || !token || *project != projectId || !token->is_string()) return "";
    return token->get<std::string>();
}

}  // namespace

struct FirebaseAuth::Grant {
    std::string userId;
    std::string idToken;
    std::string refreshToken;
    std::string lifetimeSeconds;
};

FirebaseAuth::FirebaseAuth(std::string appName, FirebaseProject project, SecretFile refreshTokenFile)
    : appName(std::move(appName)), project(std::move(project)), refreshTokenFile(std::move(refreshTokenFile)) {}

Task<FirebaseUser> FirebaseAuth::SignInAnonymously() {
    if (user) co_await NextFrame();
    co_await IdToken();
    co_return *user;
}

Task<std::string> FirebaseAuth::IdToken() {
    if (user && DateTime::UtcNow() < renewAt) co_return idToken;
    if (!authentication.IsRunning()) authentication = Authenticate();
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

Task<> FirebaseAuth::Authenticate() {
    if (refreshToken.empty()) refreshToken = KeptToken(refreshTokenFile, project.projectId);
    co_await (refreshToken.empty() ? SignUp() : Refresh());
}

Task<> FirebaseAuth::SignUp() {
    const auto request = Post(project.authAddress + "v1/accounts:signUp", {{"returnSecureToken", true}});
    const std::string body = BodyOf(co_await Web::Send(WithKeyParameter(request, project.apiKey)).Taken());
    ReadAnswer(body, [this](const Json& answer) {
        Adopt({answer.at("localId"), answer.at("idToken"), answer.at("refreshToken"), answer.at("expiresIn")});
    });
}

Task<> FirebaseAuth::Refresh() {
    const auto request =
        PostForm(project.tokenAddress + "v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
    WebResponse response = co_await Web::Send(WithKeyParameter(request, project.apiKey)).Taken();
    if (response.status == 400) {
        // The user is gone or disabled, or the request is one that the service does not take: the log tells which, so
        // that a fault of ours never passes for a new user. Until a sign-up succeeds, the kept token stays.
        Console::Warning(fmt::format("Firebase {}: the refresh of the anonymous user was refused ({}); signing up anew",
                                     appName, RefusalOf(response, refreshToken)));
        co_return co_await SignUp();
    }

    ReadAnswer(BodyOf(std::move(response)), [this](const Json& answer) {
        Adopt({answer.at("user_id"), answer.at("id_token"), answer.at("refresh_token"), answer.at("expires_in")});
    });
}

void FirebaseAuth::Adopt(Grant grant) {
    idToken = std::move(grant.idToken);
    if (grant.refreshToken != refreshToken) {
        refreshToken = std::move(grant.refreshToken);
        refreshTokenFile.Write(ToText({{"projectId", project.projectId}, {"refreshToken", refreshToken}}));
    }
    const int lifetime = std::max(ParseInt(grant.lifetimeSeconds).value_or(0), 2 * RenewalMarginSeconds);
    renewAt = DateTime::UtcNow().AddSeconds(lifetime - RenewalMarginSeconds);

    if (!user || user->userId != grant.userId) {
        user = FirebaseUser{{.userId = std::move(grant.userId), .providerId = "Firebase"}};
        StateChanged.Raise(*this);
    }
    IdTokenChanged.Raise(*this);
}

}  // namespace Backend
