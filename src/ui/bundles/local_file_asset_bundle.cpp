/*
 * Builds the path of a bundle's file from its name and variant, and opens it at once or a frame
 * later.
 */
#include "ui/bundles/local_file_asset_bundle.h"

#include "platform/core/strings.h"

namespace Norvik::inline UI {
namespace {

// Takes the file by value, because the object that asked may be gone by the next frame.
Task<Bundle> OpenInNextFrame(LocalFileAssetBundle file) {
    co_await NextFrame();
    co_return file.LoadAssetBundle();
}

}  // namespace

std::string LocalFileAssetBundle::GetRelativeFileName() const {
    const std::string name = ToLower(fileName + "." + variant);
    // The joined name is checked, so a name "cards." with variant "hd" is refused too: it gives
    // "cards..hd".
    if (!Files::IsPlainComponent(name) || Contains(name, "..")) throw FileError("Not the name of a bundle: " + name);
    return "assetbundles/android/" + name;
}

Bundle LocalFileAssetBundle::LoadAssetBundle() const {
    using enum InternalFileLocation;
    if (internalFileLocation != StreamingAssets && internalFileLocation != PersistentDataPath) {
        throw BundleError("An AssetBundle can't exist on RemoteConfig");
    }
    return Bundle::Open(GetAbsolutePath());
}

Task<Bundle> LocalFileAssetBundle::LoadAssetBundleAsync() const {
    return OpenInNextFrame(*this);
}

}  // namespace Norvik::inline UI
