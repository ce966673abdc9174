/*
 * Runs the gem store's sheet from opening to purchase. Prompt sets the header, shows the sheet,
 * loads the catalog and the store's offers, and then has CreateStoreItems turn the offers into
 * cards. Each card reports back through two callbacks: one leads to the layer that covers the
 * sheet, the other removes that layer and refreshes the header. While the component is enabled it
 * also listens for the removal of ads.
 */
#include "monetization/store/gem_store.h"

#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/store/iap_controller.h"
#include "monetization/store/store_error.h"
#include "player/playfab/playfab_utils.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline Stores {

Task<> NV_GemStore::Prompt(std::string storeName, std::string source, int cost) {
    *storeStarted = true;
    sourceNotEnoughGems = std::move(source);
    costOfItemInitiatedTheStore = cost;
    txtStoreName->Set("NV_GemStore_Name");
    RefreshStoreHeader();

    co_await NextFrame();
    // Registered before Show, so the end of the opening cannot be missed. AfterLoadingIndicator
    // takes it off again.
    bottomSheet->OnShownAction.Add(*this, [this] { loadingAnim->Show(true); });
    bottomSheet->Show();
    try {
        co_await LoadOffers(std::move(storeName));
        // If the indicator has to hide first, the cards may be made after this try block has been
        // left, so the callback is guarded by itself.
        AfterLoadingIndicator(Guarded([this] { CreateStoreItems(); }));
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::Unhandled);
        // There is nothing to do next, but the indicator and its pending handler still have to go,
        // or it could appear behind the error.
        AfterLoadingIndicator([] {});
        ShowStoreError("NV_Generic_Error_Title", "NV_Generic_Error_Message_Store")
            .SetCallback(Guarded([this](ConfirmationOption) { bottomSheet->Hide(); }));
    }
}

Task<> NV_GemStore::LoadOffers(std::string storeName) {
    // The catalog comes first because each offer is later looked up in it by id.
    co_await UserData::GetCatalogItems(NorvikAdapter::MainPlayfabCatalog(), false);
    storeResult = co_await PlayfabUtils::GetStoreItems(std::move(storeName), false);
}

// An answer that comes while the sheet is still opening spares the player the indicator.
void NV_GemStore::AfterLoadingIndicator(std::function<void()> next) {
    bottomSheet->OnShownAction.Remove(*this);
    loadingAnim->GetObject().IsActive() ? loadingAnim->Hide(std::move(next)) : next();
}

void NV_GemStore::RefreshStoreHeader() const {
    // Empty either because the prompt named no source or because OnPurchaseComplete cleared it.
    if (sourceNotEnoughGems.empty()) {
        txtTitle->Set("NV_GemStore_MainTitle");
        txtDetails->Set("NV_GemStore_Default_Msg");
        return;
    }
    txtTitle->Set("NV_NotEnoughGems_MainTitle");
    txtDetails->Set("NV_NotEnoughGems_Cheat_Msg", NorvikAdapter::GetMainCurrency().amount(),
                    costOfItemInitiatedTheStore,
                    NV_LocalizationController::GetString("NV_NotEnoughGems_" + sourceNotEnoughGems));
}

void NV_GemStore::CreateStoreItems() {
    // Measured once, when the cards are made: two abreast on a sheet wider than it is high,
    // otherwise one.
    const int abreast = bottomSheet->widthInPoints() > bottomSheet->heightInPoints() ? 2 : 1;
    Ref<Object> shelf;
    for (const Backend::StoreItem& offer : storeResult.value().Store) {
        const auto pack = ConvertStoreItemToNVStoreItemGem(offer);
        if (!pack) continue;
        if (NV_AdController::RemoveAdsPurchased() && dynamic_cast<NV_StoreItem_RemoveAds*>(pack.get())) continue;

        // Counts the cards made, not the offers, so a skipped offer leaves no hole. With two
        // abreast and three packs, the sizes 0, 1 and 2 give a shelf, a second card on it, then a
        // gap and a new shelf. No gap precedes the first shelf or follows the last.
        if (std::ssize(storeDisplayItems) % abreast == 0) {
            if (shelf) Spawn(cardCTAParent, FlexibleSplitView());
            shelf = Spawn(cardCTAParent, ShelfView(abreast));
        }
        AddCard(*shelf, pack);
    }
    moreAboutGemsButton->onClick.Add(*this, DialogCanvasController::RequestMoreAboutGemsDialog);
    moreAboutGemsButton->SetInteractable(true);
}

void NV_GemStore::AddCard(Object& shelf, const std::shared_ptr<NV_StoreItemGems>& pack) {
    const Ref<NV_CardCTA> card = storeDisplayItems.emplace_back(Spawn(shelf, CardCTAView));
    card->GetObject().SetName(pack->itemId);
    card->Setup(pack, Guarded([this](bool isIAP) { OnPurchasePending(isIAP); }),
                Guarded([this](bool /*success*/) { OnPurchaseComplete(); }))
        .SetHighlighted(pack->highlighted);
}

void NV_GemStore::OnPurchasePending(bool isIAP) {
    if (!isIAP) return purchaseAnimationLayer->SetActive(true);
    // The layer waits until the device's store reports the purchase, and stays away while that
    // store's own dialog is open.
    NV_IAPController::instance().PurchaseProcessing.Replace(awaitingPurchase, [this] {
        awaitingPurchase.Reset();
        purchaseAnimationLayer->SetActive(true);
    });
}

void NV_GemStore::OnPurchaseComplete() {
    // A cancelled purchase never raises PurchaseProcessing, so the wait is dropped here. Otherwise
    // a later event would bring up the layer.
    awaitingPurchase.Reset();
    purchaseAnimationLayer->SetActive(false);
    // For a cost of 100, a balance of 120 returns the header to its default text, while 80 keeps
    // the message and updates the amount in it.
    if (NorvikAdapter::GetMainCurrency().amount() >= costOfItemInitiatedTheStore) sourceNotEnoughGems.clear();
    RefreshStoreHeader();
}

void NV_GemStore::OnEnabled() {
    NV_AdController::RemoveAdsChange->Add(*this, &NV_GemStore::OnRemoveAdsChanged);
}

void NV_GemStore::OnDisabled() {
    NV_AdController::RemoveAdsChange->Remove(*this);
}

void NV_GemStore::OnRemoveAdsChanged(bool removed) const {
    if (!removed) return;
    for (const auto& card : storeDisplayItems) {
        if (card->Sells<NV_StoreItem_RemoveAds>()) card->Deactivate();
    }
}

}  // namespace Norvik::inline Stores
