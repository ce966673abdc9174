#pragma once

#include "platform/scene/object.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik::inline UI {

/// A component that takes its assets from bundles: when it comes to life, and again after each swap of their theme.
class ObjectAB : public Component {
public:
    virtual void LoadAssets() = 0;

protected:
    friend class PathAB;

    void OnCreated() override { LoadAssets(); }
    virtual void OnAssetBundleAboutToChange() {}
    virtual void OnAssetBundleChanged() { LoadAssets(); }
};

/// The address of one asset of an `ObjectAB`, and the bundle that it listens to for it.
class PathAB {
public:
    PathAB() = default;
    PathAB(ABAddress address) : address(std::move(address)) {}

    const ABAddress& Address() const { return address; }
    /// Stops listening to the old bundle.
    void Set(ABAddress value, const ObjectAB& user);

    bool Exists() const { return !address.IsEmpty() && AssetBundleManager::Exists(address); }

    /// Null if the address is empty or leads nowhere. From now on `user` hears of the bundle's swaps.
    template <class T>
    std::shared_ptr<const T> Load(ObjectAB& user) {
        Listen(user);
        return address.IsEmpty() ? nullptr : AssetBundleManager::LoadAsset<T>(address);
    }

    /// Only listens, and reads no file.
    void Listen(ObjectAB& user);
    void RemoveListener(const ObjectAB& user);

private:
    ABAddress address;
    Ref<AssetBundleRef> abRef;
};

}  // namespace Norvik::inline UI
