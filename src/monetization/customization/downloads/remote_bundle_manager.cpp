/*
 * Runs bundle downloads in batches from one shared queue. RequestDownloads sorts out what is
 * missing, QueueDownload joins transfers in flight or appends a batch, and ProcessQueue starts the
 * front batch when none is running. A finished batch is removed by OnBundleDownloadComplete, which
 * then lets the next one start. StartAllDownloads bypasses this order.
 */
#include "monetization/customization/downloads/remote_bundle_manager.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/online/online_manager.h"
#include "monetization/customization/downloads/pretty_bytes.h"

namespace Norvik {
namespace {

struct ByteCounts {
    std::int64_t transferred = 0;
    std::int64_t total = 0;
};

ByteCounts CountBytes(const RemoteBundles& bundles) {
    ByteCounts counts;
    for (const RemoteBundlePtr& bundle : bundles) {
        counts.transferred += bundle->downloadTask.BytesTransferred;
        counts.total += bundle->downloadTask.TotalBytesCount;
    }
    return counts;
}

// Waits for transfers that are already running. A failure is logged and not passed on, so the
// caller goes on either way.
Task<> JoinTransfers(RemoteBundles bundles) {
    std::vector<Task<>> transfers;
    for (const RemoteBundlePtr& bundle : bundles) {
        if (bundle->IsDownloading()) transfers.push_back(bundle->downloadTask.Task);
    }
    try {
        co_await WhenAll(std::move(transfers));
    } catch (const std::exception& error) {
        Debug::LogCustomException(error, ExceptionSource::NV, Debug::LogCategory::GAME, typeid(RemoteBundleManager));
    }
}

}  // namespace

bool RemoteBundleManager::RequestDownloads(RemoteBundles bundles, BundleDownload::Callback callback) {
    // Null and present bundles go first, so a request with nothing missing is accepted even
    // offline.
    std::erase_if(bundles, [](const RemoteBundlePtr& bundle) { return !bundle || bundle->IsDownloaded(); });
    if (!bundles.empty() && !NV_OnlineManager::instance().StableConnected()) return false;
    QueueDownload(std::move(bundles), std::move(callback));
    return true;
}

bool RemoteBundleManager::RequestDownload(const RemoteBundlePtr& bundle,
                                          std::function<void(const RemoteBundlePtr&)> callback) {
    // The bundle is captured because the reported list is empty when no batch was queued.
    return RequestDownloads({bundle}, [bundle, callback = std::move(callback)](const RemoteBundles&) {
        if (callback) callback(bundle);
    });
}

Task<> RemoteBundleManager::QueueDownload(RemoteBundles missing, BundleDownload::Callback callback) {
    // True for an empty list as well: with nothing missing, the join has nothing to wait for and
    // the callback gets no bundles.
    if (std::ranges::all_of(missing, &RemoteBundle::IsDownloading)) {
        co_await JoinTransfers(std::move(missing));
        if (callback) callback({});
        co_return;
    }
    // Those in flight stay in the batch, which then joins their transfers.
    DownloadQueue->push_back(std::make_shared<BundleDownload>(std::move(missing), std::move(callback)));
    ProcessQueue();
}

void RemoteBundleManager::ProcessQueue() {
    if (!DownloadQueue->empty() && !IsDownloading()) DownloadQueue->front()->StartDownload(OnBundleDownloadComplete);
}

void RemoteBundleManager::OnBundleDownloadComplete(const BundleDownload& batch) {
    // Matched by address. The batch keeps itself alive after the queue lets it go.
    std::erase_if(*DownloadQueue, [&](const Batch& queued) { return queued.get() == &batch; });
    ProcessQueue();
}

Task<> RemoteBundleManager::StartAllDownloads(std::function<void()> callback) {
    // A copy, as a batch with nothing left to fetch leaves the queue at once.
    for (const Batch& batch : std::vector(*DownloadQueue)) {
        if (!batch->IsDownloading) batch->StartDownload(OnBundleDownloadComplete);
    }
    co_await JoinTransfers(DownloadingRemoteBundles());
    if (callback) callback();
}

void RemoteBundleManager::CancelAllDownloads() {
    std::erase_if(*DownloadQueue, [](const Batch& batch) { return !batch->IsDownloading; });
}

void RemoteBundleManager::CancelDownload(const RemoteBundlePtr& bundle) {
    for (const Batch& batch : *DownloadQueue) {
        if (!batch->IsDownloading) std::erase(batch->Bundles, bundle);
    }
    // A batch emptied here is dropped, and its callback goes without a call.
    std::erase_if(*DownloadQueue, [](const Batch& batch) { return batch->Bundles.empty(); });
}

RemoteBundles RemoteBundleManager::DownloadingRemoteBundles() {
    RemoteBundles bundles;
    for (const Batch& batch : *DownloadQueue) {
        if (!batch->IsDownloading) continue;
        for (const RemoteBundlePtr& bundle : batch->Bundles) {
            // Two running batches can share a bundle, whose bytes would otherwise count twice.
            if (std::ranges::count(bundles, bundle) == 0) bundles.push_back(bundle);
        }
    }
    return bundles;
}

bool RemoteBundleManager::IsDownloading() {
    return std::ranges::any_of(*DownloadQueue, &BundleDownload::IsDownloading);
}

float RemoteBundleManager::Progress() {
    const auto [transferred, total] = CountBytes(DownloadingRemoteBundles());
    // The total grows as transfers report, so the value can fall: 50 of 100 bytes is 0.5, and a
    // second bundle reporting 0 of 100 makes it 0.25. Before the first report it is 0.
    return total > 0 ? static_cast<float>(transferred) / static_cast<float>(total) : 0;
}

std::string RemoteBundleManager::ProgressInfo() {
    const auto [transferred, total] = CountBytes(DownloadingRemoteBundles());
    return PrettyBytes::ToPrettySize(transferred, 1) + " / " + PrettyBytes::ToPrettySize(total, 1);
}

}  // namespace Norvik
