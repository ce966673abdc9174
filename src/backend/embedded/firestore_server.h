#pragma once

#include <string>
#include <string_view>

#include "backend/embedded/call.h"

namespace Backend {

class AuthServer;
class Database;

/// The documents of one project, with their fields as plain JSON, and Firestore's API over them.
class FirestoreServer {
public:
    FirestoreServer(Database& database, std::string project);

    /// Answers a call to any project.
    static WebResponse Answer(Call& call, Database& database, const AuthServer& auth);

    /// `path` is "collection/document". Null when there is no such document.
    Json Read(std::string_view path) const;
    void Write(std::string_view path, const Json& fields);

private:
    WebResponse Get(const std::string& path) const;
    WebResponse List(const std::string& collection, const Call& call) const;
    WebResponse RunQuery(const std::string& parent, const Json& request) const;
    WebResponse Commit(const Json& request);
    Json Describe(std::string_view path, const Json& fields) const;

    Database& database;
    std::string project;
    std::string root;
};

}  // namespace Backend
