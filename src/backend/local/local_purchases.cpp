/*
 * Runs a test store on the embedded database. Starting reads the listings, tells the listener that
 * the store is ready, and then delivers the rows of the purchases table that are still
 * unconfirmed. Selling looks for an obstacle, asks the player, inserts a row and passes the
 * purchase on. Both paths meet in Deliver, which confirms the row unless the listener answers
 * Pending. They share the listener, the product list and the checkout task, and a sale finds no
 * product until Initialize has filled the list.
 */
#include "backend/local/local_purchases.h"

#include <algorithm>

#include "backend/embedded/database.h"
#include "backend/local/purchase_sheet.h"
#include "backend/local/system_sheet.h"
#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/package.h"

namespace Backend {
namespace {

using enum PurchaseFailureReason;

Product ProductOf(const ProductDefinition& definition, const Json& listing) {
    const auto titles = RequireField<Json>(listing, "title");
    // Listings give the price in hundredths: 499 becomes 4.99, and in euros "4,99" followed by a
    // no-break space and the sign.
    const double price = RequireField<int>(listing, "price") / 100.0;
    const std::string inEuros = ReplaceAll(FormatValue(price, "0.00"), ".", ",") + "\u00A0€";
    return {
        .definition = definition,
        .localizedTitle = RequireField<std::string>(titles, SystemText("en", "fr", "de")),
        .localizedPrice = price,
        .localizedPriceString = SystemText(FormatValue(price, "C2"), inEuros, inEuros),
        .isoCurrencyCode = SystemText("USD", "EUR", "EUR"),
    };
}

void Warn(const std::exception& error) {
    Console::Warning(Concat("Test purchases: ", error.what()));
}

}  // namespace

void LocalPurchases::Initialize(std::vector<ProductDefinition> definitions, Ref<IStoreListener> newListener) {
    listener = std::move(newListener);
    // An earlier start still under way uses the same listener and product list, so it is stopped
    // before the new one begins.
    starting.Stop();
    starting = Start(std::move(definitions));
}

const Product* LocalPurchases::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [&](const Product& sold) { return sold.definition.id == id; });
    // The pointer leads into the vector and is good only until the next Register clears it.
    // Whoever waits across frames has to copy the product, as Checkout does.
    return found == products.end() ? nullptr : &*found;
}

Task<> LocalPurchases::Start(std::vector<ProductDefinition> definitions) {
    std::optional<InitializationFailureReason> failure;
    try {
        // Throws when the service is not working, which ends below as PurchasingUnavailable. The
        // wait also keeps the listener from being called inside Initialize.
        co_await RoundTrip();
        GetDatabase().RunScript(
            "CREATE TABLE IF NOT EXISTS purchases "
            "(id INTEGER PRIMARY KEY, product TEXT NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0)");
        Register(definitions);
        if (products.empty()) failure = InitializationFailureReason::NoProductsAvailable;
    } catch (const std::exception& error) {
        Warn(error);
        failure = InitializationFailureReason::PurchasingUnavailable;
    }
    if (!listener) co_return;
    if (failure) co_return listener->OnInitializeFailed(*failure);
    // The app gets the controller before any leftover purchase reaches its ProcessPurchase.
    listener->OnInitialized(*this);
    DeliverPending();
}

void LocalPurchases::Register(const std::vector<ProductDefinition>& definitions) {
    const Json listings = Package::ReadJson("backend/purchases/products.json");
    products.clear();
    for (const ProductDefinition& definition : definitions) {
        Receive("product", definition.id, NameOf(definition.type));
        // A definition without a listing is journalled but not sold, and FindProduct answers null
        // for it. If no definition is listed, Start reports NoProductsAvailable.
        if (const Json* listing = FindField(listings, definition.id))
            products.push_back(ProductOf(definition, *listing));
    }
}

void LocalPurchases::DeliverPending() {
    // The rows are gathered first because Deliver updates this same table and runs the listener's
    // code, which should not happen in the middle of the query.
    std::vector<std::pair<TransactionId, std::string>> pending;
    try {
        GetDatabase().ForEach("SELECT id, product FROM purchases WHERE NOT confirmed ORDER BY id",
                              [&](const Row& row) { pending.emplace_back(row.Integer(0), row.Text(1)); });
    } catch (const DatabaseError& error) {
        Warn(error);
    }
    for (const auto& [transaction, productId] : pending) {
        // A row whose product is not registered this time stays unconfirmed, and waits for a start
        // that registers it.
        if (const Product* product = FindProduct(productId)) Deliver(transaction, *product);
    }
}

Task<> LocalPurchases::Sell(std::string productId) {
    const auto obstacle = ObstacleTo(productId);
    if (obstacle) {
        // Without this frame the listener would hear of the failure while InitiatePurchase was
        // still running.
        co_await NextFrame();
        Fail(productId, *obstacle);
    } else {
        // FindProduct cannot be null here: ObstacleTo has just found the product, and nothing is
        // awaited in between. Keeping the task in the member is what lets ObstacleTo refuse a
        // second sale meanwhile.
        checkout = Checkout(*FindProduct(productId));
    }
}

std::optional<PurchaseFailureReason> LocalPurchases::ObstacleTo(const std::string& productId) const {
    // Only Down stops a sale at once. With Error or Garbage the sheet still opens, and Charge
    // produces the bad outcome.
    if (CurrentFault() == Fault::Down) return PurchasingUnavailable;
    if (checkout.IsRunning()) return ExistingPurchasePending;
    const Product* product = FindProduct(productId);
    if (!product) return ProductUnavailable;
    try {
        const bool keptForGood = product->definition.type == ProductType::NonConsumable;
        // The second parameter is false for a consumable, so just an unconfirmed row blocks it and
        // it can be bought again once confirmed. For a non-consumable it is true, and any row
        // blocks it for good.
        const auto owned = GetDatabase().Integer("SELECT id FROM purchases WHERE product = ? AND (NOT confirmed OR ?)",
                                                 productId, keptForGood);
        return owned ? std::optional(DuplicateTransaction) : std::nullopt;
    } catch (const DatabaseError& error) {
        Warn(error);
        return PurchasingUnavailable;
    }
}

Task<> LocalPurchases::Checkout(Product product) {
    const PurchaseSheet sheet(product);
    if (co_await sheet.Answer()) {
        co_await Charge(std::move(product));
        sheet.Close();
    } else {
        Fail(product.definition.id, UserCancelled);
    }
}

Task<> LocalPurchases::Charge(Product product) {
    const std::string& id = product.definition.id;
    // Read before the wait, so that a switch turned during it does not change the outcome of this
    // payment.
    const Fault fault = CurrentFault();
    std::optional<TransactionId> transaction;
    try {
        if (IsWorking()) {
            // The row is in the table before the wait, so if the app ends during it, the next
            // start finds the purchase and delivers it.
            GetDatabase().Run("INSERT INTO purchases (product) VALUES (?)", id);
            transaction = GetDatabase().Integer("SELECT last_insert_rowid()");
        }
    } catch (const DatabaseError& error) {
        Warn(error);
    }
    if (transaction) Receive("purchase", id);

    co_await Latency();
    if (transaction) {
        Deliver(*transaction, product);
    } else if (fault != Fault::Garbage) {
        // Error declines the payment. PurchasingUnavailable covers a service that went down while
        // the sheet was open, and a working one whose insert failed.
        Fail(id, fault == Fault::Error ? PaymentDeclined : PurchasingUnavailable);
    } else if (listener) {
        listener->ProcessPurchase({.product = product});
    }
}

void LocalPurchases::Deliver(TransactionId transaction, const Product& product) {
    // Receipt and transaction id come from the row's id, so a second delivery repeats them: row 7
    // gives "test-receipt-7" and "7".
    const Purchase purchase{product, Concat("test-receipt-", transaction), Concat(transaction)};
    if (!listener || listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) return;
    try {
        // If this fails the row stays unconfirmed, and the app gets the same transaction again at
        // the next start.
        GetDatabase().Run("UPDATE purchases SET confirmed = 1 WHERE id = ?", transaction);
        Receive("confirmation", product.definition.id);
    } catch (const DatabaseError& error) {
        Warn(error);
    }
}

void LocalPurchases::Fail(const std::string& productId, PurchaseFailureReason reason) const {
    if (listener) listener->OnPurchaseFailed(productId, reason);
}

}  // namespace Backend
