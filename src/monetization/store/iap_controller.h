#pragma once

#include <functional>

#include "backend/local/purchases.h"
#include "backend/playfab/playfab_models.h"
#include "foundation/services/singleton_component.h"
#include "platform/core/event.h"

namespace Norvik::inline Stores {

/// Buys the catalog's packs through the device's store, and grants them. A purchase is confirmed to that store only
/// once it has been granted, so one that is cut short comes back at the next start.
class NV_IAPController final : public SingletonComponent<NV_IAPController>, public Backend::IStoreListener {
public:
    /// Registers the items as products and starts the device's store, unless that has started already.
    void Initialize(const std::vector<Backend::CatalogItem>& items);
    bool IsInitialized() const { return m_StoreController && !catalog.empty(); }

    /// `onComplete` is called once at most, and not at all if another purchase is started first. Throws unless
    /// initialized.
    void BuyProductID(std::string_view productId, std::function<void(bool success)> onComplete);
    void RestorePurchases() {}

    /// Empty, and 0, for a product that the device's store does not know.
    std::string GetLocalizedPriceString(std::string_view itemId) const;
    double GetLocalizedPrice(const Backend::CatalogItem& item) const;

    void OnInitializeFailed(Backend::InitializationFailureReason reason) override;
    Backend::PurchaseProcessingResult ProcessPurchase(const Backend::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, Backend::PurchaseFailureReason reason) override;
    void OnInitialized(Backend::IPurchases& controller) override;

    /// The device's store has reported a purchase, which is now being granted.
    Event<> PurchaseProcessing;

private:
    const Backend::Product* FindProduct(std::string_view itemId) const;
    void Finish(bool success);

    std::vector<Backend::CatalogItem> catalog;
    Backend::IPurchases* m_StoreController = nullptr;
    std::function<void(bool success)> OnPurchaseComplete;
};

}  // namespace Norvik::inline Stores
