#pragma once

#include <cstdint>

#include "backend/local/purchases.h"
#include "backend/local/stand_in.h"

namespace Backend {

/// Sells the products of "backend/purchases/products.json" for no money. A purchase is written down before the app
/// hears of it, and stays pending until the app confirms it.
///
/// While it is down nothing can be bought; failing, it declines the payment; answering garbage, it reports a purchase
/// that has no receipt. Journals each "product", "purchase" and "confirmation", named by the product's id.
class LocalPurchases final : public IPurchases, public StandIn {
public:
    LocalPurchases(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Purchases, faults, embedded) {}

    void Initialize(std::vector<ProductDefinition> definitions, Ref<IStoreListener> listener) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override { Sell(productId); }

private:
    using TransactionId = std::int64_t;

    Task<> Start(std::vector<ProductDefinition> definitions);
    void Register(const std::vector<ProductDefinition>& definitions);
    void DeliverPending();

    Task<> Sell(std::string productId);
    std::optional<PurchaseFailureReason> ObstacleTo(const std::string& productId) const;
    Task<> Checkout(Product product);
    Task<> Charge(Product product);
    void Deliver(TransactionId transaction, const Product& product);
    void Fail(const std::string& productId, PurchaseFailureReason reason) const;

    Ref<IStoreListener> listener;
    std::vector<Product> products;
    Task<> starting;
    Task<> checkout;
};

}  // namespace Backend
