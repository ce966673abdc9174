#pragma once

#include <set>

#include "foundation/services/singleton.h"
#include "monetization/customization/customization_config.h"
#include "monetization/customization/downloads/bundle_download.h"

namespace Norvik {

struct CustomizationChoice {
    std::string category;
    std::string variant;
};

using CustomizationChoices = std::vector<CustomizationChoice>;

/// Decides which theme of each customizable bundle the app shows, and fetches the themes that it does not have.
class NV_CustomizationController final : public Singleton<NV_CustomizationController> {
public:
    using Callback = BundleDownload::Callback;

    Task<> Initialize();
    void LoadConfig();

    /// Null also while there is no `Config`.
    CustomizationCategoryPtr GetCategory(std::string_view name) const;
    RemoteBundles AllThumbnails() const { return Collect(&CustomizationProduct::ThumbnailBundle); }
    RemoteBundles AllBundles() const { return Collect(&CustomizationProduct::ProductBundle); }

    /// Downloads that have started go on.
    static void ClearDownloadQueue();
    /// These answer false if something is missing and the device is offline.
    static bool RequestBundleDownloads(RemoteBundles bundles, Callback callback, bool clearQueue);
    /// The callback gets null if nothing had to be queued.
    static bool RequestProductDownload(const CustomizationProduct& product,
                                       std::function<void(const RemoteBundlePtr&)> callback = {});
    /// Ahead of whatever else is waiting.
    static bool ForceProductsDownload(const std::vector<CustomizationProduct>& products, Callback callback);

    /// Never fails.
    Task<> PreloadDefaults();
    Task<> PreloadThumbnails(std::function<void()> onPreloadComplete);
    /// One that does not open is skipped.
    Task<> LoadThumbnails(RemoteBundles thumbnails);

    /// Downloads and applies the choices, and answers whether all took effect. If not, the player has been told: when
    /// offline none was applied, and otherwise only those whose download failed were left out.
    Task<bool> ApplyCustomizationSelection(CustomizationChoices changedOptions);
    Task<> OnCustomizationChangesDownloadCompleted(CustomizationChoices changedOptions);
    static Task<> ReloadCustomizationBundle(CustomizationCategoryPtr category);

    std::optional<CustomizationConfig> Config;

private:
    RemoteBundles Collect(RemoteBundlePtr CustomizationProduct::* bundle) const;
    RemoteBundles DefaultBundles() const;
    /// Throws for a choice that the configuration does not offer.
    CustomizationProduct ProductOf(const CustomizationChoice& choice) const;

    std::set<RemoteBundlePtr> loadedThumbnails;
};

}  // namespace Norvik
