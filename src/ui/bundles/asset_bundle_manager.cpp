/*
 * Maps a bundle name to one shared entry, and fills that entry from the file that fits the current
 * theme and screen quality. GetAssetBundle opens a file on first need, while the two reload
 * methods swap the contents of an entry and tell its listeners. Both ways open files through Open,
 * which deletes a damaged download and remembers it, so that a later lookup can fall back to the
 * default theme. Names are put in lower case before they serve as keys.
 */
#include "ui/bundles/asset_bundle_manager.h"

#include <set>

#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "monetization/customization/customization_controller.h"
#include "platform/io/preferences.h"

namespace Norvik::inline UI {
namespace {

using enum InternalFileLocation;

// Entries are not erased, and a map keeps its elements in place, so a reference from EntryOf stays
// valid across later insertions and across the wait in an asynchronous reload.
Static<std::map<std::string, AssetBundleRef>> dictAssetBundleRefs;
/// Downloads that were deleted in this run because they could not be opened, as name and variant.
Static<std::set<std::pair<std::string, std::string>>> discardedFiles;

/// The app package wins over the data folder.
std::optional<LocalFileAssetBundle> FindFile(const std::string& name, const std::string& variant) {
    for (const InternalFileLocation location : {StreamingAssets, PersistentDataPath}) {
        if (LocalFileAssetBundle file(location, name, variant); file.Exists()) return file;
    }
    return std::nullopt;
}

std::optional<LocalFileAssetBundle> FindTheme(const std::string& name, std::string_view theme) {
    return FindFile(name, AssetBundleManager::GetVariant(name, theme));
}

void LogNotFound(const std::string& name) {
    AssetBundleManager::LogException(BundleError("AssetBundle not found " + name));
}

/// A damaged download is deleted, so that it can be fetched again, and stops being the player's choice.
void Discard(const LocalFileAssetBundle& file) {
    const std::string& name = file.fileName;
    // Recorded before the deletion: GetAssetBundle falls back to the default theme only for files
    // listed here.
    discardedFiles->emplace(name, file.variant);
    // The preference holds a theme and the file a variant, so the theme is converted first:
    // "Midnight" becomes "midnight_hd" on an "hd" screen. A choice of some other theme is kept.
    if (AssetBundleManager::GetVariant(name, Preferences::GetString(name)) == file.variant)
        Preferences::DeleteKey(name);
    try {
        Files::Delete(file.GetAbsolutePath());
    } catch (const FileError& error) {
        // If the deletion fails, the file still exists, and GetAssetBundle takes that as the sign
        // to throw instead of trying again.
        AssetBundleManager::LogException(error);
    }
}

Bundle Open(const LocalFileAssetBundle& file) {
    try {
        return file.LoadAssetBundle();
    } catch (const BundleError& error) {
        AssetBundleManager::LogException(error);
        // Only a download is deleted. The error goes on to the caller in both cases.
        if (file.internalFileLocation == PersistentDataPath) Discard(file);
        throw;
    }
}

}  // namespace

std::string AssetBundleManager::GetAssetBundleCurrentTheme(std::string_view assetBundleName) {
    const CustomizationCategoryPtr category = NV_CustomizationController::instance().GetCategory(assetBundleName);
    // A bundle without a customization category keeps its theme in the preferences, under its own
    // name.
    if (!category) return Preferences::GetString(assetBundleName, defaultThemeName);
    try {
        return category->LoadValue();
    } catch (const BundleError& error) {
        Debug::LogException(error, typeid(AssetBundleManager));
        return {};
    }
}

std::string AssetBundleManager::GetVariant(std::string_view assetBundleName, std::string_view theme) {
    const std::string name = ToLower(assetBundleName);
    // Sounds do not depend on the screen, but their thumbnails do: with quality "hd" and theme
    // "Evening", "sndfx" gives "evening" and "sndthumbnail" gives "evening_hd".
    if (name.starts_with("snd") && !Contains(name, "thumbnail")) return ToLower(theme);
    return Format("{0}_{1}", ToLower(theme), Common::GetScreenQualityVariant());
}

AssetBundleRef& AssetBundleManager::EntryOf(std::string_view assetBundleName) {
    // The first request for a name creates an entry without contents.
    return (*dictAssetBundleRefs)[ToLower(assetBundleName)];
}

Ref<AssetBundleRef> AssetBundleManager::GetAssetBundle(std::string_view assetBundleName, bool /*loadAllAssets*/) {
    const std::string name = ToLower(assetBundleName);
    const std::string variant = GetVariant(name, GetAssetBundleCurrentTheme(name));
    std::optional<LocalFileAssetBundle> file = FindFile(name, variant);
    if (!file && discardedFiles->contains({name, variant})) file = FindTheme(name, defaultThemeName);
    if (!file) {
        LogNotFound(name + "." + variant);
        return nullptr;
    }

    // An entry that is already open is returned with the contents it has, even if the current
    // theme has changed since. Only a reload swaps them.
    if (AssetBundleRef& entry = EntryOf(name); entry.IsLoaded()) return entry;
    try {
        return LoadAssetBundleRefFromFile(*file);
    } catch (const BundleError&) {
        // A file that is still there would fail again, so the error is passed on. One that was
        // discarded is gone, and the lookup below starts afresh. Each retry follows a deletion, so
        // the recursion ends.
        if (file->Exists()) throw;
    }
    return GetAssetBundle(name);
}

AssetBundleRef& AssetBundleManager::LoadAssetBundleRefFromFile(const LocalFileAssetBundle& file,
                                                               bool /*loadAllAssets*/) {
    AssetBundleRef& entry = EntryOf(file.fileName);
    // Fills the entry without telling its listeners. If Open throws, the earlier contents stay.
    entry.assetBundle = Open(file);
    return entry;
}

bool AssetBundleManager::Exists(const ABAddress& address) {
    // Asking opens the bundle if it was not open yet, and can throw as GetAssetBundle does.
    const Ref<AssetBundleRef> bundle = GetAssetBundle(address.assetBundleName);
    return bundle && bundle->Exists(address.spriteABAlias);
}

void AssetBundleManager::ReloadAssetBundleTheme(std::string_view assetBundleName, std::string_view theme,
                                                bool /*loadAllAssets*/) {
    const std::string name = ToLower(assetBundleName);
    const auto file = FindTheme(name, theme);
    if (!file) return LogNotFound(name);

    // Opened before the listeners hear of the swap, so that a failure leaves them and the old
    // theme untouched.
    Bundle bundle = Open(*file);
    AssetBundleRef& entry = EntryOf(name);
    entry.NotifyListenersForUnload();
    entry.ReloadAssetBundle(std::move(bundle));
}

Task<> AssetBundleManager::ReloadAssetBundleThemeAsync(std::string assetBundleName, std::string theme,
                                                       bool /*loadAllAssets*/) {
    Log("Reload Started");
    const std::string name = ToLower(assetBundleName);
    const auto file = FindTheme(name, theme);
    if (!file) co_return LogNotFound(name);
    Log("File Found");

    AssetBundleRef& entry = EntryOf(name);
    // With nothing loaded and nobody listening there is no swap to announce, so the file is opened
    // at once.
    if (!entry.IsLoaded() && !entry.OnAssetBundleChanged.HasListeners()) {
        LoadAssetBundleRefFromFile(*file);
        co_return;
    }

    Log("waiting LoadAssetBundleAsync");
    co_await NextFrame();
    Bundle bundle = Open(*file);
    Log("Notify");
    // Listeners are told while the old contents are still in place; only then are these released.
    entry.NotifyListenersForUnload();
    Log("Unload");
    entry.UnloadAssetBundle();
    Log("waiting ReloadAssetBundleAsync");
    entry.ReloadAssetBundle(std::move(bundle));
    Log("UnloadUnusedAssets");
    Log("Done");
}

void AssetBundleManager::Log(std::string_view message) {
    Debug::LogCustom(message, Debug::LogCategory::GAME, typeid(AssetBundleManager));
}

void AssetBundleManager::LogException(const std::exception& error) {
    Debug::LogCustomException(error, ExceptionSource::NV, Debug::LogCategory::GAME, typeid(AssetBundleManager));
}

}  // namespace Norvik::inline UI
