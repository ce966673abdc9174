#pragma once

#include <filesystem>
#include <string>

#include "backend/embedded/call.h"

namespace Backend {

class AuthServer;

/// Serves cloud-storage objects and web images straight from the content folder's "storage" and "web".
class FileServer {
public:
    FileServer(std::filesystem::path contentFolder, const AuthServer& auth);

    /// An object's bytes are left in their file.
    Answer AnswerStorage(Call& call) const;
    Answer AnswerWeb(const Call& call) const;

private:
    std::filesystem::path contentFolder;
    const AuthServer& auth;
    std::string downloadToken;
};

}  // namespace Backend
