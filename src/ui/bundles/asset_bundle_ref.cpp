/*
 * Announces the swaps of a bundle to its listeners, in one event before and one after the contents
 * change.
 */
#include "ui/bundles/asset_bundle_ref.h"

#include "foundation/logging/debug.h"

namespace Norvik::inline UI {

void AssetBundleRef::ReloadAssetBundle(Bundle bundle) {
    // The contents go in first, because listeners may load from this entry as soon as they are
    // told.
    assetBundle = std::move(bundle);
    InvokeAssetBundleChangeListener(OnAssetBundleChanged);
}

void AssetBundleRef::RemoveListener(const Owner& listener) {
    OnAssetBundleChanged.Remove(listener);
    OnAssetBundleAboutToChange.Remove(listener);
}

void AssetBundleRef::InvokeAssetBundleChangeListener(const Event<>& listeners) {
    // An exception from a listener is logged here and does not reach the code that swaps the
    // bundle.
    listeners.RaiseCatching([](const std::exception& error) { Debug::LogHandledException(error); });
}

void AssetBundleRef::WarnOfMissing(std::string_view alias) {
    Debug::LogWarning(Concat("Asset: ", alias, " not found on any assetbundle"));
}

}  // namespace Norvik::inline UI
