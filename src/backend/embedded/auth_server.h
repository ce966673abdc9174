#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/embedded/call.h"

namespace Backend {

/// Answers Firebase's anonymous sign-up and token refresh, and checks the tokens for the other Firebase services.
class AuthServer {
public:
    WebResponse Answer(Call& call);

    /// The project whose API key came with the call.
    static std::optional<std::string> ProjectOfKey(const Call& call);

    /// Whether the call carries an ID token of that project which has not expired.
    bool IsSignedIn(const Call& call, std::string_view project) const;

private:
    struct Account {
        std::string project;
        std::string userId;
        std::string idToken;
        std::int64_t expiry = 0;
    };

    WebResponse SignUp(const std::string& project);
    WebResponse Refresh(const std::string& project, const std::string& refreshToken);
    static void IssueToken(Account& account);

    std::map<std::string, Account> accountByRefreshToken;
};

}  // namespace Backend
