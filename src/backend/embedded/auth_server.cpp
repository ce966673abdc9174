#include "backend/embedded/auth_server.h"

#include <algorithm>

#include "backend/embedded/database.h"
#include "backend/endpoints.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/cipher.h"

namespace Backend {
namespace {

constexpr std::int64_t TokenLifetimeSeconds = 3600;
constexpr std::size_t UserIdBytes = 14;

/// The form that Google's APIs give every failure.
WebResponse GoogleError(int status, std::string_view message) {
    const char* name = status == 400 ? "INVALID_ARGUMENT" : status == 403 ? "PERMISSION_DENIED" : "NOT_FOUND";
    return JsonResponse(
        {{"error",
          {{"code", status},
           {"message", message},
           {"errors", Json::array({{{"message", message}, {"domain", "global"}, {"reason", "invalid"}}})},
           {"status", name}}}},
        status);
}

/// The fields of an `application/x-www-form-urlencoded` body; none for a body of another type.
std::map<std::string, std::string> FormOf(const Call& call) {
    std::map<std::string, std::string> fields;
    if (!ToLower(call.Header("Content-Type")).starts_with("application/x-www-form-urlencoded")) return fields;
    for (const std::string& pair : Split(call.RawBody(), '&', EmptyPieces::Drop)) {
        const auto equals = std::min(pair.find('='), pair.size());
        const auto decode = [](std::string_view text) { return UrlUnescape(ReplaceAll(text, "+", " ")); };
        fields.emplace(decode(pair.substr(0, equals)), decode(pair.substr(std::min(equals + 1, pair.size()))));
    }
    return fields;
}

/// The service keeps no refresh token as it was issued.
std::string DigestOf(std::string_view refreshToken) {
    return ToHex(Cipher::Sha256(refreshToken));
}

}  // namespace

WebResponse AuthServer::Answer(Call& call) {
    if (call.Parameter("key").empty() && call.Header("X-Goog-Api-Key").empty()) {
        return GoogleError(403,
                           "Method doesn't allow unregistered callers (callers without established identity). Please "
                           "use API Key or other form of API consumer identity to call this API.");
    }
    const auto project = ProjectOfKey(call);
    if (!project) return GoogleError(400, "API key not valid. Please pass a valid API key.");
    if (call.IsPost() && call.Take({"v1", "accounts"}) && call.verb == "signUp") return SignUp(*project);
    if (call.IsPost() && call.Take({"v1", "token"})) return Refresh(*project, call);
    return GoogleError(404, "Not found");
}

std::optional<std::string> AuthServer::ProjectOfKey(const Call& call) {
    const std::string parameter = call.Parameter("key");
    const std::string key = parameter.empty() ? call.Header("X-Goog-Api-Key") : parameter;
    if (!key.starts_with(EmbeddedKeyPrefix)) return std::nullopt;
    return key.substr(EmbeddedKeyPrefix.size());
}

bool AuthServer::IsSignedIn(const Call& call, std::string_view project) const {
    const std::string credentials = call.Header("Authorization");
    const auto session = sessionByIdToken.find(credentials.substr(credentials.find(' ') + 1));
    return session != sessionByIdToken.end() && session->second.project == project &&
           DateTime::UtcNow().ToUnixMilliseconds() < session->second.expiry;
}

int AuthServer::UserCount(std::string_view project) {
    return static_cast<int>(database.Integer("SELECT count(*) FROM auth_users WHERE project = ?", project).value_or(0));
}

WebResponse AuthServer::SignUp(const std::string& project) {
    const std::string refreshToken = NewSecret();
    const std::string userId = ToHex(Cipher::RandomBytes(UserIdBytes));
    database.Run("INSERT INTO auth_users VALUES (?, ?, ?)", DigestOf(refreshToken), project, userId);
    return JsonResponse({{"kind", "identitytoolkit#SignupNewUserResponse"},
                         {"idToken", IssueIdToken(project)},
                         {"refreshToken", refreshToken},
                         {"expiresIn", std::to_string(TokenLifetimeSeconds)},
                         {"localId", userId}});
}

WebResponse AuthServer::Refresh(const std::string& project, const Call& call) {
    const auto form = FormOf(call);
    const auto field = [&](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    if (field("grant_type").empty()) return GoogleError(400, "MISSING_GRANT_TYPE");
    if (field("grant_type") != "refresh_token") return GoogleError(400, "INVALID_GRANT_TYPE");
    const std::string refreshToken = field("refresh_token");
    if (refreshToken.empty()) return GoogleError(400, "MISSING_REFRESH_TOKEN");

    const auto userId = database.Text("SELECT user_id FROM auth_users WHERE refresh_digest = ? AND project = ?",
                                      DigestOf(refreshToken), project);
    if (!userId) return GoogleError(400, "INVALID_REFRESH_TOKEN");
    const std::string idToken = IssueIdToken(project);
    return JsonResponse({{"access_token", idToken},
                         {"expires_in", std::to_string(TokenLifetimeSeconds)},
                         {"token_type", "Bearer"},
                         {"refresh_token", refreshToken},
                         {"id_token", idToken},
                         {"user_id", *userId},
                         {"project_id", project}});
}

std::string AuthServer::IssueIdToken(const std::string& project) {
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    std::erase_if(sessionByIdToken, [now](const auto& entry) { return entry.second.expiry <= now; });
    std::string idToken = NewSecret();
    sessionByIdToken[idToken] = {.project = project, .expiry = now + TokenLifetimeSeconds * 1000};
    return idToken;
}

}  // namespace Backend
