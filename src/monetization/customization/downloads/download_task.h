#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/task.h"

namespace Norvik {

/// The transfer of one object from cloud storage, with its byte counts.
class DownloadTask final : public Owner {
public:
    using Callback = std::function<void(const std::string& bytes)>;

    explicit DownloadTask(std::string reference) : reference(std::move(reference)) {}

    /// Fails if the transfer does, or if `onComplete` throws.
    Platform::Task<> Start(Callback onComplete) { return Task = Transfer(std::move(onComplete)); }

    /// The last part of the object's path.
    std::string Name() const { return reference.substr(reference.rfind('/') + 1); }

    /// Both are 0 until the transfer has reported.
    std::int64_t TotalBytesCount = 0;
    std::int64_t BytesTransferred = 0;
    /// The running or last transfer.
    Platform::Task<> Task;

private:
    Platform::Task<> Transfer(Callback onComplete);

    std::string reference;
};

}  // namespace Norvik
