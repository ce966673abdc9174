#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace Backend {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the device's store lists it, in the device's language and currency.
struct Product {
    ProductDefinition definition;
    std::string localizedTitle;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct Purchase {
    std::optional<Product> product;
    std::string receipt;
    /// The same each time the store delivers this purchase; empty when the store names none.
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};

enum class PurchaseProcessingResult {
    Complete,
    Pending,  ///< The purchase is delivered again at the next start.
};

class IPurchases;

/// Hears from the device's store, always on a later frame than the call that it answers.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(IPurchases& controller) = 0;
};

/// The device's store for in-app purchases.
class IPurchases {
public:
    virtual ~IPurchases() = default;

    /// Once it has started, it delivers the purchases of these products that earlier runs left pending.
    virtual void Initialize(std::vector<ProductDefinition> definitions, Ref<IStoreListener> listener) = 0;
    /// Null unless the app has registered it and the store lists it.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Ends in the listener's `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace Backend
