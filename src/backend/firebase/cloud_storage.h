#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/endpoints.h"
#include "backend/firebase/firebase_error.h"
#include "platform/core/task.h"

namespace Backend {

class FirebaseAuth;

struct DownloadState {
    std::int64_t bytesTransferred = 0;
    std::int64_t totalByteCount = 0;
};

/// The objects of a Firebase project's storage bucket, by path. Its tasks fail with `FirebaseException`.
class CloudStorage : public Owner {
public:
    CloudStorage(const FirebaseProject& project, FirebaseAuth& auth);

    /// Yields the object's bytes, checked against its size. `onProgress` is called until the task ends, so it must
    /// own or share whatever it touches.
    Task<std::string> Download(std::string path, std::function<void(DownloadState)> onProgress = {});

    /// An address from which a plain GET fetches the object.
    Task<std::string> DownloadUrl(std::string path);

private:
    struct Metadata {
        std::int64_t size = 0;
        std::string downloadToken;
    };

    std::string UrlOf(const std::string& path) const;
    Task<Metadata> Describe(std::string path);

    std::string bucketAddress;
    FirebaseAuth& auth;
};

}  // namespace Backend
