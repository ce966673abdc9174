#pragma once

#include "monetization/customization/downloads/bundle_download.h"
#include "platform/core/static.h"

namespace Norvik {

/// The queue of bundle downloads. Its batches run one after the other, unless all are started at once.
class RemoteBundleManager {
public:
    /// Answers false, and queues nothing, if a bundle is missing and there is no stable connection. Otherwise the
    /// callback follows once every transfer that the bundles need has ended, in success or not; it gets the batch that
    /// was queued for them, or no bundles if none had to be.
    static bool RequestDownloads(RemoteBundles bundles, BundleDownload::Callback callback);
    static bool RequestDownload(const RemoteBundlePtr& bundle, std::function<void(const RemoteBundlePtr&)> callback);

    /// Ends with the last transfer of the queue.
    static Task<> StartAllDownloads(std::function<void()> callback = {});
    /// Drops the batches that have not started. Their callbacks are destroyed without a call.
    static void CancelAllDownloads();
    /// Takes the bundle out of the batches that have not started.
    static void CancelDownload(const RemoteBundlePtr& bundle);

    /// Those of the running batches, each once.
    static RemoteBundles DownloadingRemoteBundles();
    static bool IsDownloading();
    /// From 0 to 1, by the bytes of the running batches.
    static float Progress();
    /// "1.5Mb / 3Mb"
    static std::string ProgressInfo();

private:
    using Batch = std::shared_ptr<BundleDownload>;

    static Task<> QueueDownload(RemoteBundles missing, BundleDownload::Callback callback);
    static void ProcessQueue();
    static void OnBundleDownloadComplete(const BundleDownload& batch);

    /// A batch stays in it until it has finished.
    static inline Static<std::vector<Batch>> DownloadQueue;
};

}  // namespace Norvik
