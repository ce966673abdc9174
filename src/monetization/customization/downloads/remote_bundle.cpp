/*
 * Finds a bundle's file on the device, or fetches it from cloud storage and writes it there.
 * Download joins a running transfer, accepts a file that is present, or calls Fetch. Status tells
 * whether a transfer is running, while the file itself decides whether the bundle counts as
 * downloaded.
 */
#include "monetization/customization/downloads/remote_bundle.h"

#include "foundation/logging/debug.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {
namespace {

LocalFileAssetBundle Locate(const RemoteBundleDefinition& definition, const std::string& variant) {
    if (!Files::IsPlainComponent(definition.assetBundleName) || !Files::IsPlainComponent(definition.theme)) {
        throw FileError("Not the name of a bundle: " + definition.Fullname());
    }
    LocalFileAssetBundle file(InternalFileLocation::StreamingAssets, definition.AssetBundleName(), variant);
    // The data folder is both the second place to look and the place a download is written to.
    if (!file.Exists()) file.internalFileLocation = InternalFileLocation::PersistentDataPath;
    return file;
}

}  // namespace

// The members depend on their declaration order: GetVariant reads bundleDefinition, and
// downloadTask takes its path from localFileAB.
RemoteBundle::RemoteBundle(std::string assetBundleName, std::string theme)
    : bundleDefinition{std::move(assetBundleName), std::move(theme)},
      localFileAB(Locate(bundleDefinition, GetVariant())),
      downloadTask(localFileAB.GetRelativeFileName()) {}

std::string RemoteBundle::GetVariant() const {
    return AssetBundleManager::GetVariant(bundleDefinition.assetBundleName, bundleDefinition.theme);
}

Task<> RemoteBundle::Download(std::function<void()> onDownloadComplete) {
    const RemoteBundlePtr keepAlive = shared_from_this();
    if (IsDownloading()) {
        Log("Download continued: ");
        // A failure of the shared transfer is thrown to those who joined it too.
        co_await downloadTask.Task;
    } else if (IsDownloaded()) {
        Status = DownloadStatus::Downloaded;
    } else {
        co_await Fetch();
    }
    if (onDownloadComplete) onDownloadComplete();
}

Task<> RemoteBundle::Fetch() {
    Log("Download started: ");
    Status = DownloadStatus::Downloading;
    try {
        co_await downloadTask.Start([this](const std::string& bytes) {
            // A throw while saving fails the transfer as well, so the status goes back to Idle
            // below and a retry is possible.
            SaveStreamToFile(bytes);
            OnDownloadComplete();
        });
    } catch (const std::exception&) {
        Status = DownloadStatus::Idle;
        throw;
    }
}

void RemoteBundle::SaveStreamToFile(const std::string& bytes) const {
    Bundle::FromBytes(bytes, bundleDefinition.Fullname());  // what would not open must not count as downloaded
    Files::Write(localFileAB.GetAbsolutePath(), bytes);
}

void RemoteBundle::OnDownloadComplete() {
    Log("Download completed: ");
    Status = DownloadStatus::Downloaded;
}

void RemoteBundle::Log(std::string_view event) const {
    Debug::LogCustom(Concat(event, downloadTask.Name()), Debug::LogCategory::GAME, this);
}

}  // namespace Norvik
