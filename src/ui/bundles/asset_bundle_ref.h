#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/io/bundle.h"

namespace Norvik::inline UI {

/// A bundle in its current theme. A swap replaces the contents and keeps the listeners; assets that were taken from
/// the old theme stay valid for as long as they are held.
class AssetBundleRef : public Owner {
public:
    bool IsLoaded() const { return assetBundle.has_value(); }
    bool Exists(std::string_view alias) const { return assetBundle && assetBundle->Contains(alias); }

    /// Null, with a warning, if there is no `T` of that name.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view alias) const {
        auto asset = assetBundle ? assetBundle->Load<T>(alias) : nullptr;
        if (!asset) WarnOfMissing(alias);
        return asset;
    }

    /// Takes the contents, then tells the listeners.
    void ReloadAssetBundle(Bundle bundle);
    void NotifyListenersForUnload() const { InvokeAssetBundleChangeListener(OnAssetBundleAboutToChange); }
    void UnloadAssetBundle() { assetBundle.reset(); }

    void RemoveListener(const Owner& listener);

    Event<> OnAssetBundleChanged;
    Event<> OnAssetBundleAboutToChange;

private:
    friend class AssetBundleManager;

    static void InvokeAssetBundleChangeListener(const Event<>& listeners);
    static void WarnOfMissing(std::string_view alias);

    std::optional<Bundle> assetBundle;
};

}  // namespace Norvik::inline UI
