#include "backend/embedded/file_server.h"

#include "backend/embedded/auth_server.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindFile(const fs::path& folder, const std::string& name) {
    try {
        fs::path file = Files::Join(folder, name);
        return Files::Exists(file) ? std::optional(file) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;  // to the caller, a name that leads out of the folder is one more file that is not there
    }
}

Answer FileAnswer(const fs::path& file) {
    WebResponse head{.status = 200,
                     .headers = {{"Content-Type", "application/octet-stream"},
                                 {"Content-Length", std::to_string(fs::file_size(file))}}};
    return {std::move(head), file};
}

}  // namespace

FileServer::FileServer(fs::path contentFolder, const AuthServer& auth)
    : contentFolder(std::move(contentFolder)), auth(auth), downloadToken(NewSecret()) {}

Answer FileServer::AnswerStorage(Call& call) const {
    // A project's bucket bears its name.
    const std::string bucket = call.Take({"v0", "b"}) ? call.TakeSegment() : "";
    if (!call.IsGet() || !call.Take({"o"})) return ErrorResponse(404, "Not found");
    if (call.Parameter("token") != downloadToken && !auth.IsSignedIn(call, bucket)) {
        return ErrorResponse(401, "The request lacks a valid token");
    }

    const std::string name = call.TakeSegment();
    const auto file = FindFile(contentFolder / "storage", name);
    if (!file) return ErrorResponse(404, "No such object");
    if (call.Parameter("alt") == "media") return FileAnswer(*file);
    return JsonResponse({{"name", name},
                         {"bucket", bucket},
                         {"size", std::to_string(fs::file_size(*file))},
                         {"downloadTokens", downloadToken}});
}

Answer FileServer::AnswerWeb(const Call& call) const {
    const auto file = FindFile(contentFolder / "web", Join(call.path, "/"));
    if (!call.IsGet() || !file) return ErrorResponse(404, "Not found");
    return FileAnswer(*file);
}

}  // namespace Backend
