#include "backend/embedded/auth_server.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/endpoints.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr std::int64_t TokenLifetimeSeconds = 3600;

}  // namespace

WebResponse AuthServer::Answer(Call& call) {
    const auto project = ProjectOfKey(call);
    if (!project) return ErrorResponse(400, "API key not valid");
    if (call.IsPost() && call.Take({"v1", "accounts"}) && call.verb == "signUp") return SignUp(*project);
    if (call.IsPost() && call.Take({"v1", "token"}))
        return Refresh(*project, FieldOr(call.Body(), "refresh_token", ""));
    return ErrorResponse(404, "Not found");
}

std::optional<std::string> AuthServer::ProjectOfKey(const Call& call) {
    const std::string key = call.Header("X-Goog-Api-Key");
    if (!key.starts_with(EmbeddedKeyPrefix)) return std::nullopt;
    return key.substr(EmbeddedKeyPrefix.size());
}

bool AuthServer::IsSignedIn(const Call& call, std::string_view project) const {
    const std::string credentials = call.Header("Authorization");
    const std::string token = credentials.substr(credentials.find(' ') + 1);
    return std::ranges::any_of(accountByRefreshToken, [&](const auto& entry) {
        const Account& account = entry.second;
        return account.idToken == token && account.project == project &&
               DateTime::UtcNow().ToUnixMilliseconds() < account.expiry;
    });
}

WebResponse AuthServer::SignUp(const std::string& project) {
    const std::string refreshToken = NewSecret();
    Account& account = accountByRefreshToken[refreshToken];
    account = {.project = project, .userId = fmt::format("anonymous-{}", accountByRefreshToken.size())};
    IssueToken(account);
    return JsonResponse({{"idToken", account.idToken},
                         {"refreshToken", refreshToken},
                         {"expiresIn", std::to_string(TokenLifetimeSeconds)},
                         {"localId", account.userId}});
}

WebResponse AuthServer::Refresh(const std::string& project, const std::string& refreshToken) {
    const auto found = accountByRefreshToken.find(refreshToken);
    if (found == accountByRefreshToken.end() || found->second.project != project) {
        return ErrorResponse(400, "INVALID_REFRESH_TOKEN");
    }
    Account& account = found->second;
    IssueToken(account);
    return JsonResponse({{"id_token", account.idToken},
                         {"refresh_token", refreshToken},
                         {"expires_in", std::to_string(TokenLifetimeSeconds)},
                         {"user_id", account.userId}});
}

void AuthServer::IssueToken(Account& account) {
    account.idToken = NewSecret();
    account.expiry = DateTime::UtcNow().ToUnixMilliseconds() + TokenLifetimeSeconds * 1000;
}

}  // namespace Backend
