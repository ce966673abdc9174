#pragma once

#include <memory>
#include <vector>

#include "monetization/customization/downloads/download_task.h"
#include "platform/core/strings.h"
#include "ui/bundles/local_file_asset_bundle.h"

namespace Norvik {

enum class DownloadStatus { Idle, Downloading, Downloaded };

struct RemoteBundleDefinition {
    std::string AssetBundleName() const { return ToLower(assetBundleName); }
    std::string Theme() const { return ToLower(theme); }
    std::string Fullname() const { return AssetBundleName() + "." + Theme(); }

    std::string assetBundleName;
    std::string theme;

    friend bool operator==(const RemoteBundleDefinition&, const RemoteBundleDefinition&) = default;
};

/// One theme of a bundle, whose file is in the app package, in the data folder, or still in cloud storage.
class RemoteBundle final : public std::enable_shared_from_this<RemoteBundle> {
public:
    /// Throws `FileError` unless both names are plain path components.
    RemoteBundle(std::string assetBundleName, std::string theme);

    std::string GetVariant() const;
    bool IsDownloaded() const { return localFileAB.Exists(); }
    bool IsDownloading() const { return Status == DownloadStatus::Downloading; }

    /// Fetches the file unless it is there, or joins the transfer that is running. The file appears whole or not at
    /// all; after a failure the bundle is idle and may be asked for again.
    Task<> Download(std::function<void()> onDownloadComplete = {});

    const RemoteBundleDefinition bundleDefinition;
    const LocalFileAssetBundle localFileAB;
    DownloadStatus Status = DownloadStatus::Idle;
    DownloadTask downloadTask;

private:
    Task<> Fetch();
    void SaveStreamToFile(const std::string& bytes) const;
    void OnDownloadComplete();
    void Log(std::string_view event) const;
};

using RemoteBundlePtr = std::shared_ptr<RemoteBundle>;
using RemoteBundles = std::vector<RemoteBundlePtr>;

}  // namespace Norvik
