/*
 * Gives store tests a started app, catalogs of their own and a view of what the app sent to the
 * embedded services. The journal is that view: purchases and analytics events are read back from
 * it by kind and compared by name.
 */
#pragma once

#include <gmock/gmock.h>

#include "backend/playfab/playfab_models.h"
#include "monetization/store/gem_store.h"
#include "monetization/store/iap_controller.h"
#include "player/user_data.h"
#include "session/session_test.h"

namespace Norvik {

/// The app with its shipped catalog; a new player has 50 gems.
class StoreFixture : public SessionTest {
protected:
    using Texts = std::vector<std::string>;

    // The button may show while the start still has work to do, such as crediting pending
    // purchases; the extra second lets it finish.
    void GoHome() {
        Until("PlayComputer");
        Wait(1);
    }

    static NV_IAPController& Purchases() { return NV_IAPController::instance(); }

    /// The names of the journal's entries of one kind.
    static Texts Received(Backend::Service service, std::string_view kind) {
        // Repeated entries stay, in the journal's order, so a second confirmation can't go
        // unnoticed.
        Texts names;
        for (const auto& entry : Backend::Services::instance().embedded.journal.Read(service, kind)) {
            names.push_back(entry.name);
        }
        return names;
    }
    static Texts Confirmations() { return Received(Backend::Service::Purchases, "confirmation"); }
    static auto PurchasesReported() {
        return std::ranges::count(Received(Backend::Service::FirebaseAnalytics, "event"), "purchase");
    }

    /// Replaces the catalog that the app has loaded.
    static void UseCatalog(std::vector<Backend::CatalogItem> items) {
        // Holds until the next load, so call it after GoHome; a restart brings the shipped catalog
        // back.
        UserData::UpdateCatalogItems({std::move(items)});
    }

    // The custom data goes in unparsed, so it may be empty or malformed.
    static Backend::CatalogItem GemPack(std::string id, std::string customData) {
        return {.ItemId = std::move(id), .ItemClass = "NV_StoreItem_GemBundle", .CustomData = std::move(customData)};
    }
    // The parts are ids, looked up in the catalog; they may be unknown or name the bundle itself.
    static Backend::CatalogItem BundleOf(std::string id, Texts parts) {
        return {.ItemId = std::move(id), .ItemClass = "NV_StoreBundle", .Bundle = {std::move(parts)}};
    }
};

}  // namespace Norvik
