/*
 * Fetches the bundles of a batch, together or one at a time, and reports the batch once each has
 * ended.
 */
#include "monetization/customization/downloads/bundle_download.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"

namespace Norvik {
namespace {

Task<> TryDownload(RemoteBundlePtr bundle) {
    try {
        co_await bundle->Download();
    } catch (const std::exception& error) {
        Debug::LogError("An exception occured during " + bundle->bundleDefinition.Fullname() + " download");
        Debug::LogException(error, ExceptionSource::NV);
    }
}

}  // namespace

Task<> BundleDownload::StartDownload(std::function<void(const BundleDownload&)> onDone) {
    // onDone may drop the last outside owner of the batch while this coroutine still runs.
    const auto keepAlive = shared_from_this();
    IsDownloading = true;

    std::vector<Task<>> transfers;
    for (const RemoteBundlePtr& bundle : Bundles) {
        transfers.push_back(TryDownload(bundle));
        if (!simultaneous) co_await transfers.back();
    }
    co_await WhenAll(std::move(transfers));

    // The callback runs before onDone, and a throw from it is held back so that onDone still
    // follows.
    if (OnDownloadCompleted) Attempt([this] { OnDownloadCompleted(Bundles); });
    onDone(*this);
}

}  // namespace Norvik
