#pragma once

#include "platform/core/ref.h"
#include "ui/bundles/ab_address.h"
#include "ui/bundles/asset_bundle_ref.h"
#include "ui/bundles/local_file_asset_bundle.h"

namespace Norvik::inline UI {

/// Finds the file of a bundle for its theme and the screen's quality, opens it once, and swaps it for another theme
/// while the app runs. Bundle names may be given in any letter case.
///
/// A bundle is always opened whole, which is cheap: pictures are decoded only when drawn. So `loadAllAssets` makes no
/// difference.
class AssetBundleManager {
public:
    static constexpr std::string_view defaultThemeName = "default";

    static std::string GetAssetBundleCurrentTheme(std::string_view assetBundleName);
    /// The file's extension: "evening" for a sound bundle, "midnight_hd" for any other.
    static std::string GetVariant(std::string_view assetBundleName, std::string_view theme);

    /// Empty, and logged, if there is no file for the current theme. Throws if a packaged file cannot be opened.
    static Ref<AssetBundleRef> GetAssetBundle(std::string_view assetBundleName, bool loadAllAssets = true);
    /// The bundle's entry, without opening its file: for hearing of swaps before any asset is needed.
    static AssetBundleRef& EntryOf(std::string_view assetBundleName);
    static AssetBundleRef& LoadAssetBundleRefFromFile(const LocalFileAssetBundle& file, bool loadAllAssets = true);

    static bool Exists(const ABAddress& address);

    template <class T>
    static std::shared_ptr<const T> LoadAsset(const ABAddress& address) {
        const Ref<AssetBundleRef> bundle = GetAssetBundle(address.assetBundleName);
        return bundle ? bundle->LoadAsset<T>(address.spriteABAlias) : nullptr;
    }

    /// `onChanged` follows each later swap of the bundle, in place of any callback that `listener` gave before.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const ABAddress& address, const Owner& listener,
                                              std::function<void()> onChanged) {
        EntryOf(address.assetBundleName).OnAssetBundleChanged.Replace(listener, std::move(onChanged));
        return LoadAsset<T>(address);
    }

    /// A theme without a file is logged. One whose file cannot be opened is logged and thrown. Either way the old
    /// theme stays.
    static void ReloadAssetBundleTheme(std::string_view assetBundleName, std::string_view theme,
                                       bool loadAllAssets = true);
    static Task<> ReloadAssetBundleThemeAsync(std::string assetBundleName, std::string theme,
                                              bool loadAllAssets = true);

    static void Log(std::string_view message);
    static void LogException(const std::exception& error);
};

}  // namespace Norvik::inline UI
