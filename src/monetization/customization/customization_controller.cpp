/*
 * Loads the customization config, downloads the bundles it names and applies the variants a player
 * picks. A pick runs through ApplyCustomizationSelection: products are looked up, downloaded at
 * once, checked for their files, then saved, reloaded and reported one by one. The download
 * requests are static and pass to RemoteBundleManager, whose callbacks are turned into awaitable
 * tasks here. A config fetch can replace Config while a coroutine waits, so lookups are repeated
 * after a wait.
 */
#include "monetization/customization/customization_controller.h"

#include "analytics/analytics_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/options/game_option_scriptable.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "monetization/customization/downloads/remote_bundle_manager.h"
#include "monetization/store/store_error.h"
#include "platform/core/json.h"
#include "session/norvik_adapter.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {
namespace {

/// Makes a request and answers whether it was accepted, once its batch has finished or has been dropped.
Task<bool> AwaitRequest(std::function<bool(BundleDownload::Callback)> request) {
    // The callback holds the only source left once the inner scope ends. If a cleared queue
    // destroys it uncalled, the task is cancelled and the wait below ends; a source still alive
    // out here would keep it waiting.
    Task<> batch;
    {
        const TaskSource<> source;  // cancels its task when the callback goes without a call
        batch = source.GetTask();
        if (!request([source](const RemoteBundles&) { source.SetResult(); })) co_return false;
    }
    // Watching the state treats a cancelled batch like a finished one, so true means accepted, not
    // that the files arrived.
    co_await Until([&] { return !batch.IsRunning(); });
    co_return true;
}

Task<bool> AwaitDownloads(const RemoteBundles& bundles) {
    return AwaitRequest([bundles](BundleDownload::Callback done) {
        return NV_CustomizationController::RequestBundleDownloads(bundles, std::move(done), false);
    });
}

void ShowDownloadError() {
    ShowStoreError("NV_Generic_Error_Title", "NV_GameOptions_Error_Message_Customization");
}

}  // namespace

Task<> NV_CustomizationController::Initialize() {
    // The first load comes before the defaults are gathered, since without Config there are none
    // to fetch. Later fetches replace Config and preload nothing.
    LoadConfig();
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { LoadConfig(); });
    co_await PreloadDefaults();
}

void NV_CustomizationController::LoadConfig() {
    Config = CustomizationConfig(NV_RemoteConfigController::instance().GetRCValueForObject<CustomStoreRemoteConfig>(
        RCNorvikInternal::RCNV_CUSTOM_STORE_CONFIG));
}

CustomizationCategoryPtr NV_CustomizationController::GetCategory(std::string_view name) const {
    return Config ? Config->GetCategory(name) : nullptr;
}

void NV_CustomizationController::ClearDownloadQueue() {
    RemoteBundleManager::CancelAllDownloads();
}

bool NV_CustomizationController::RequestBundleDownloads(RemoteBundles bundles, Callback callback, bool clearQueue) {
    if (clearQueue) ClearDownloadQueue();
    return RemoteBundleManager::RequestDownloads(std::move(bundles), std::move(callback));
}

bool NV_CustomizationController::RequestProductDownload(const CustomizationProduct& product,
                                                        std::function<void(const RemoteBundlePtr&)> callback) {
    // A product already on disk or in flight queues no batch, so the list is empty and the
    // callback gets null. Otherwise it gets the bundle even if its download failed.
    const auto onFetched = [callback = std::move(callback)](const RemoteBundles& fetched) {
        if (callback) callback(fetched.empty() ? nullptr : fetched.front());
    };
    return RequestBundleDownloads({product.ProductBundle}, onFetched, false);
}

bool NV_CustomizationController::ForceProductsDownload(const std::vector<CustomizationProduct>& products,
                                                       Callback callback) {
    RemoteBundles bundles;
    for (const CustomizationProduct& product : products) bundles.push_back(product.ProductBundle);
    // Waiting batches are dropped before the connection is checked, so they are gone even when
    // this answers false. Starting everything afterwards lets the new batch run beside one already
    // under way instead of behind it.
    if (!RequestBundleDownloads(std::move(bundles), std::move(callback), true)) return false;
    RemoteBundleManager::StartAllDownloads();
    return true;
}

Task<> NV_CustomizationController::PreloadDefaults() {
    try {
        co_await AwaitDownloads(DefaultBundles());
    } catch (const std::exception& error) {
        Debug::LogException(error, this);
    }
}

Task<> NV_CustomizationController::PreloadThumbnails(std::function<void()> onPreloadComplete) {
    // The answer is ignored: offline, thumbnails already on disk are still loaded. The list is
    // gathered anew after the wait because Config may have been replaced. The callback must not be
    // empty.
    co_await AwaitDownloads(AllThumbnails());
    RemoteBundles present = AllThumbnails();
    std::erase_if(present, [](const RemoteBundlePtr& thumbnail) { return !thumbnail->IsDownloaded(); });
    co_await LoadThumbnails(std::move(present));
    onPreloadComplete();
}

Task<> NV_CustomizationController::LoadThumbnails(RemoteBundles thumbnails) {
    for (const RemoteBundlePtr& thumbnail : thumbnails) {
        if (loadedThumbnails.contains(thumbnail)) continue;
        const RemoteBundleDefinition& bundle = thumbnail->bundleDefinition;
        try {
            co_await AssetBundleManager::ReloadAssetBundleThemeAsync(bundle.AssetBundleName(), bundle.Theme(), true);
            // Marked only after a successful load, so a skipped thumbnail is tried again on the
            // next call.
            loadedThumbnails.insert(thumbnail);
        } catch (const BundleError&) {
            Debug::LogWarning("Skipping the thumbnail " + bundle.Fullname(), this);
        }
    }
}

Task<bool> NV_CustomizationController::ApplyCustomizationSelection(CustomizationChoices changedOptions) {
    std::vector<CustomizationProduct> products;
    // An unknown choice throws here, before anything is downloaded or saved.
    for (const CustomizationChoice& choice : changedOptions) products.push_back(ProductOf(choice));

    if (!co_await AwaitRequest([&](Callback done) { return ForceProductsDownload(products, std::move(done)); })) {
        ShowDownloadError();
        co_return false;
    }

    // A finished batch may hold failures, so the files decide. With three choices and one missing
    // file, erase_if returns 1, the error is shown, the other two are applied and the answer is
    // false.
    const auto isMissing = [this](const auto& choice) { return !ProductOf(choice).ProductBundle->IsDownloaded(); };
    const bool allArrived = std::erase_if(changedOptions, isMissing) == 0;
    if (!allArrived) ShowDownloadError();
    co_await OnCustomizationChangesDownloadCompleted(std::move(changedOptions));
    co_return allArrived;
}

Task<> NV_CustomizationController::OnCustomizationChangesDownloadCompleted(CustomizationChoices changedOptions) {
    for (const auto& [name, variant] : changedOptions) {
        const CustomizationCategoryPtr category = GetCategory(name);
        if (!category) throw std::invalid_argument("There is no customization category " + name);
        // Saved before the reload, whose LoadValue reads the choice back. The shared pointer keeps
        // the category alive over the wait, and its Name is used because the choice may differ in
        // letter case. A throw leaves earlier choices applied.
        category->SaveValue(variant);
        NorvikAdapter::instance().OnGameOptionModified(category->Name);
        co_await ReloadCustomizationBundle(category);
        NV_AnalyticsManager::instance().OnCustomizationChanged(category->Name, variant, 0);
    }
}

Task<> NV_CustomizationController::ReloadCustomizationBundle(CustomizationCategoryPtr category) {
    // A name that is an NV_Option is reloaded through the adapter, any other with its stored
    // value. notificationPreference matches neither branch and reloads nothing.
    const std::optional<NV_Option> option = ParseEnum<NV_Option>(category->Name);
    if (!option) {
        co_await AssetBundleManager::ReloadAssetBundleThemeAsync(category->Name, category->LoadValue(), true);
    } else if (option != NV_Option::notificationPreference) {
        co_await NorvikAdapter::instance().ReloadSndAssetBundle(category->Name);
    }
}

RemoteBundles NV_CustomizationController::Collect(RemoteBundlePtr CustomizationProduct::* bundle) const {
    if (!Config) return {};
    RemoteBundles bundles;
    for (const auto& category : Config->Categories) {
        for (const CustomizationProduct& product : category->Products) bundles.push_back(product.*bundle);
    }
    return bundles;
}

// A variant that is named like any category's default counts as one.
RemoteBundles NV_CustomizationController::DefaultBundles() const {
    if (!Config) return {};
    std::set<std::string> defaults;
    for (const auto& category : Config->Categories) defaults.insert(category->DefaultVariantName);

    RemoteBundles bundles;
    for (const auto& category : Config->Categories) {
        for (const CustomizationProduct& product : category->Products) {
            if (defaults.contains(product.Name)) bundles.push_back(product.ProductBundle);
        }
    }
    return bundles;
}

CustomizationProduct NV_CustomizationController::ProductOf(const CustomizationChoice& choice) const {
    const CustomizationCategoryPtr category = GetCategory(choice.category);
    const CustomizationProduct* product = category ? category->GetProduct(choice.variant) : nullptr;
    if (!product) throw std::invalid_argument(Format("{0} has no variant {1}", choice.category, choice.variant));
    // A copy, so that it outlives a Config replaced while the caller waits.
    return *product;
}

}  // namespace Norvik
