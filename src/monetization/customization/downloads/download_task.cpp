/*
 * Downloads one object, keeps its byte counts current and hands over the bytes.
 */
#include "monetization/customization/downloads/download_task.h"

#include "backend/services.h"

namespace Norvik {

Task<> DownloadTask::Transfer(Callback onComplete) {
    // A retry must not show the counts of the failed attempt.
    TotalBytesCount = BytesTransferred = 0;
    const auto onProgress = Guarded([this](Backend::DownloadState state) {
        TotalBytesCount = state.totalByteCount;
        BytesTransferred = state.bytesTransferred;
    });
    onComplete(co_await Backend::Services::instance().storage.Download(reference, onProgress).Taken());
}

}  // namespace Norvik
