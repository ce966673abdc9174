/*
 * Takes a purchase from the tap to the credited gems. Initialize registers the products,
 * BuyProductID keeps the caller's callback and hands over to the device's store, and that store
 * answers through ProcessPurchase or OnPurchaseFailed. The result of ProcessPurchase decides
 * whether the purchase is confirmed or stays pending and is delivered again, so granting has to
 * cope with repeats. Finish passes the outcome to the waiting caller, if there is one.
 */
#include "monetization/store/iap_controller.h"

#include "analytics/analytics_manager.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/store/gem_store.h"
#include "monetization/store/store_error.h"
#include "player/user_data.h"

namespace Norvik::inline Stores {
namespace {

using Backend::ProductType;
using Backend::PurchaseProcessingResult;

// One usage limit is enough to make an item consumable; an item with no count, period or period
// group can be bought only once.
ProductType TypeOf(const Backend::CatalogItem& item) {
    const auto& [usageCount, usagePeriod, usagePeriodGroup] = item.Consumable;
    const bool usedUp = usageCount || usagePeriod || !usagePeriodGroup.empty();
    return usedUp ? ProductType::Consumable : ProductType::NonConsumable;
}

/// Throws only while a second try would do no harm: crediting the wallet is the last step that may fail it. Answers
/// false for a purchase that an earlier run credited.
bool Grant(const std::string& productId, const std::string& transactionId) {
    const auto pack = NV_GemStore::ConvertCatalogItemToNVStoreItem(UserData::GetCatalogItemById(productId));
    // Throwing keeps the purchase pending, so it can still be granted once the catalog knows the
    // product.
    if (!pack) throw std::runtime_error("The catalog has no pack for the product " + productId);

    // Setting the flag again on a repeated delivery changes nothing, so this may come before the
    // transaction check.
    if (pack->RemovesAds()) NV_AdController::SetRemoveAdsPurchased(true);
    if (pack->gemsToAward == 0) return true;
    UserWallet& wallet = UserData::wallet();
    // Reached when an earlier run credited the gems but ended before the purchase was confirmed.
    // The caller then confirms it without a second credit.
    if (wallet.HasCredited(transactionId)) {
        Debug::LogWarning("The purchase of transaction " + transactionId + " was credited already");
        return false;
    }
    // One save of the wallet holds the gems, the transaction and the total from which the statistic catches up.
    wallet.NoteCredited(transactionId);
    wallet.AddPurchasedAmount(static_cast<unsigned>(pack->gemsToAward));
    // The gems are already credited, so a failure in the statistics must not make the purchase
    // look failed.
    Attempt([&] { UserData::userStats().CountWalletTotals(wallet); });
    return true;
}

void ReportRevenue(const Backend::Product& product) {
    NV_AnalyticsManager::instance().OnPurchaseValidated(product.isoCurrencyCode, FormatValue(product.localizedPrice),
                                                        product.definition.id, "gems_pack", 1);
}

void ShowPurchaseError() {
    ShowStoreError("NV_Generic_Error_Title_Purchase", "NV_Generic_Error_Message_Purchase");
}

}  // namespace

void NV_IAPController::Initialize(const std::vector<Backend::CatalogItem>& items) {
    if (items.empty() || IsInitialized()) return;
    // Kept before the store starts, because IsInitialized needs a filled catalog as well as the
    // controller that OnInitialized sets.
    catalog = items;

    std::vector<Backend::ProductDefinition> products;
    for (const Backend::CatalogItem& item : catalog) {
        Debug::Log("[" + item.ItemId + "]");
        // Rewarded videos are not sold by the device's store. Ids are trimmed here just as in
        // BuyProductID and FindProduct, or an id with stray spaces would not be found again.
        if (item.ItemClass != NV_StoreItem_RewardedVideo::ItemClass)
            products.push_back({Trim(item.ItemId), TypeOf(item)});
    }
    Backend::Services::instance().purchases->Initialize(std::move(products), this);
}

void NV_IAPController::OnInitialized(Backend::IPurchases& controller) {
    m_StoreController = &controller;
    Debug::Log("IAP store initialized");
}

void NV_IAPController::OnInitializeFailed(Backend::InitializationFailureReason reason) {
    Debug::LogError("IAP store initialization failed: " + NameOf(reason));
}

void NV_IAPController::BuyProductID(std::string_view productId, std::function<void(bool)> onComplete) {
    // Comes before the callback is stored, so a failed call leaves an earlier purchase's callback
    // in place.
    if (!IsInitialized()) throw std::runtime_error("IAP Service is not initialized!");
    OnPurchaseComplete = std::move(onComplete);
    m_StoreController->InitiatePurchase(Trim(productId));
}

PurchaseProcessingResult NV_IAPController::ProcessPurchase(const Backend::Purchase& purchase) {
    // Leaves the purchase unconfirmed and untouched until a later delivery.
    if (!IsInitialized()) return PurchaseProcessingResult::Pending;
    if (!purchase.product || purchase.receipt.empty()) {
        Debug::LogWarning(purchase.product ? "Attempted to process purchase with no receipt: ignoring"
                                           : "Attempted to process purchase with unknown product. Ignoring");
        Finish(false);
        return PurchaseProcessingResult::Complete;
    }

    // Raised before the grant, so that the gem store can cover its sheet while the work runs.
    PurchaseProcessing.Raise();
    bool isNew = true;
    try {
        // Inside the try and ahead of Grant, so a wallet that fails to sync leaves the purchase
        // pending with nothing granted.
        UserData::wallet().Sync(true);
        isNew = Grant(purchase.product->definition.id, purchase.transactionId);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
        ShowPurchaseError();
        // The caller hears of the failure now. If the purchase is granted on a later delivery,
        // this callback is no longer there to be told.
        Finish(false);
        return PurchaseProcessingResult::Pending;
    }
    // Only now, or a purchase that stays pending would count as revenue at every start.
    if (isNew) Attempt([&] { ReportRevenue(*purchase.product); });
    // Also true for a purchase credited earlier, since the player does have the gems.
    Finish(true);
    return PurchaseProcessingResult::Complete;
}

void NV_IAPController::OnPurchaseFailed(const std::string& productId, Backend::PurchaseFailureReason reason) {
    // Cancelling is the player's own choice and brings no error message, but the caller is still
    // told, so that it can end its waiting state.
    if (reason != Backend::PurchaseFailureReason::UserCancelled) {
        ShowPurchaseError();
        Debug::LogFormat("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason);
    }
    Finish(false);
}

void NV_IAPController::Finish(bool success) {
    // The member is emptied before the call, so a callback that starts another purchase does not
    // have its new callback wiped, and a second Finish does nothing. Purchases redelivered at a
    // start have no callback and pass through silently.
    if (const auto callback = std::exchange(OnPurchaseComplete, nullptr)) Attempt([&] { callback(success); });
}

std::string NV_IAPController::GetLocalizedPriceString(std::string_view itemId) const {
    const Backend::Product* product = FindProduct(itemId);
    return product ? product->localizedPriceString : "";
}

double NV_IAPController::GetLocalizedPrice(const Backend::CatalogItem& item) const {
    const Backend::Product* product = FindProduct(item.ItemId);
    return product ? product->localizedPrice : 0;
}

const Backend::Product* NV_IAPController::FindProduct(std::string_view itemId) const {
    // Before initialization there may be no controller to ask, so prices come out as empty and 0
    // until then.
    return IsInitialized() ? m_StoreController->FindProduct(Trim(itemId)) : nullptr;
}

}  // namespace Norvik::inline Stores
