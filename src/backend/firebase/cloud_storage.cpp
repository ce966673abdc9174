#include "backend/firebase/cloud_storage.h"

#include <fmt/format.h>

#include "backend/firebase/firebase_auth.h"
#include "backend/firebase/firebase_request.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr const char* Scheme = "Firebase";
constexpr double DownloadTimeoutSeconds = 120;

}  // namespace

CloudStorage::CloudStorage(const FirebaseProject& project, FirebaseAuth& auth)
    : bucketAddress(fmt::format("{}v0/b/{}/o/", project.storageAddress, UrlEscape(project.storageBucket))),
      auth(auth) {}

Task<std::string> CloudStorage::Download(std::string path, std::function<void(DownloadState)> onProgress) {
    const std::int64_t size = (co_await Describe(path)).size;
    WebRequest request{.url = UrlOf(path) + "?alt=media", .timeout = DownloadTimeoutSeconds};
    if (onProgress) {
        onProgress({0, size});
        request.onProgress = [onProgress, size](WebProgress progress) {
            onProgress({std::min(static_cast<std::int64_t>(progress.received), size), size});
        };
    }

    const Scope untilAbandoned;  // stopping the download abandons the transfer
    std::string bytes = co_await auth.SendAuthorized(std::move(request), Scheme).OwnedBy(untilAbandoned).Taken();
    if (std::ssize(bytes) != size) {
        throw FirebaseException(FirebaseErrorCode::DataLoss,
                                fmt::format("{} has {} bytes, but {} arrived", path, size, bytes.size()));
    }
    co_return bytes;
}

Task<std::string> CloudStorage::DownloadUrl(std::string path) {
    const std::string token = (co_await Describe(path)).downloadToken;
    co_return UrlOf(path) + "?alt=media" + (token.empty() ? "" : "&token=" + UrlEscape(token));
}

std::string CloudStorage::UrlOf(const std::string& path) const {
    return bucketAddress + UrlEscape(path);
}

Task<CloudStorage::Metadata> CloudStorage::Describe(std::string path) {
    Metadata metadata;
    const std::string body = co_await auth.SendAuthorized(FirebaseRequest::Get(UrlOf(path)), Scheme);
    FirebaseRequest::ReadAnswer(body, [&](const Json& answer) {
        const auto size = ParseInt64(RequireField<std::string>(answer, "size"));
        if (!size) throw JsonError("expected a size");
        const std::string tokens = FieldOr(answer, "downloadTokens", "");
        metadata = {*size, tokens.substr(0, tokens.find(','))};
    });
    co_return metadata;
}

}  // namespace Backend
