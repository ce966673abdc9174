/*
 * Ties a component to the bundle of its asset, so that it hears of theme swaps.
 */
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

void PathAB::Set(ABAddress value, const ObjectAB& user) {
    // Within the same bundle the registration stays valid for the new alias.
    if (value.assetBundleName != address.assetBundleName) RemoveListener(user);
    address = std::move(value);
}

void PathAB::Listen(ObjectAB& user) {
    // A set abRef means that the user is already registered.
    if (abRef || address.IsEmpty()) return;
    abRef = AssetBundleManager::EntryOf(address.assetBundleName);
    abRef->OnAssetBundleAboutToChange.Replace(user, &ObjectAB::OnAssetBundleAboutToChange);
    abRef->OnAssetBundleChanged.Replace(user, &ObjectAB::OnAssetBundleChanged);
}

void PathAB::RemoveListener(const ObjectAB& user) {
    // Clearing abRef lets the next Listen register with another bundle.
    if (abRef) std::exchange(abRef, nullptr)->RemoveListener(user);
}

}  // namespace Norvik::inline UI
