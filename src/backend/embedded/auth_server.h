#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/embedded/call.h"

namespace Backend {

class Database;

/// Answers Firebase's anonymous sign-up and token refresh as the service's reference has them, and checks the ID
/// tokens for the other Firebase services. Users and their refresh tokens outlast a run, as on the service; ID tokens
/// last an hour and are kept in memory.
class AuthServer {
public:
    explicit AuthServer(Database& database) : database(database) {}

    WebResponse Answer(Call& call);

    /// The project whose API key came with the call, as the parameter "key" or the header "X-Goog-Api-Key".
    static std::optional<std::string> ProjectOfKey(const Call& call);

    /// Whether the call carries an ID token of that project which has not expired.
    bool IsSignedIn(const Call& call, std::string_view project) const;

    /// How many users the project has.
    int UserCount(std::string_view project);

private:
    struct Session {
        std::string project;
        std::int64_t expiry = 0;
    };

    WebResponse SignUp(const std::string& project);
    WebResponse Refresh(const std::string& project, const Call& call);
    std::string IssueIdToken(const std::string& project);

    Database& database;
    std::map<std::string, Session> sessionByIdToken;
};

}  // namespace Backend
