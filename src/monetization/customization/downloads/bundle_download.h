#pragma once

#include "monetization/customization/downloads/remote_bundle.h"

namespace Norvik {

/// A batch of bundles that are fetched and reported together.
class BundleDownload final : public std::enable_shared_from_this<BundleDownload> {
public:
    /// Gets every bundle of the batch, whether or not it arrived.
    using Callback = std::function<void(const RemoteBundles&)>;

    BundleDownload(RemoteBundles bundles, Callback onCompleted, bool simultaneous = true)
        : Bundles(std::move(bundles)), OnDownloadCompleted(std::move(onCompleted)), simultaneous(simultaneous) {}
    BundleDownload(RemoteBundlePtr bundle, Callback onCompleted)
        : BundleDownload(RemoteBundles{std::move(bundle)}, std::move(onCompleted)) {}

    /// Failures are logged, and `onDone` is always called.
    Task<> StartDownload(std::function<void(const BundleDownload&)> onDone);

    /// Stays set once the batch has started.
    bool IsDownloading = false;
    RemoteBundles Bundles;

private:
    Callback OnDownloadCompleted;
    bool simultaneous;
};

}  // namespace Norvik
