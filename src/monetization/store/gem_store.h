#pragma once

#include "backend/playfab/playfab_models.h"
#include "monetization/store/card_cta.h"
#include "ui/loading/loading_indicator.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik::inline Stores {

/// The sheet that offers the packs of a PlayFab store, as its catalog describes them.
class NV_GemStore final : public Component {
public:
    /// From a store's prompt until it is destroyed.
    static inline Static<bool> storeStarted;

    /// Null for no entry, an unknown class or unreadable custom data.
    static std::shared_ptr<NV_StoreItemGems> ConvertCatalogItemToNVStoreItem(const Backend::CatalogItem* entry);
    /// The catalog's pack, at the store's price.
    static std::shared_ptr<NV_StoreItemGems> ConvertStoreItemToNVStoreItemGem(const Backend::StoreItem& offer);

    /// With a `source`, the header says what the player lacks the gems for, until they have `cost` of them.
    Task<> Prompt(std::string storeName, std::string source, int cost);

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<LocalizedText> txtStoreName;
    Ref<LocalizedText> txtTitle;
    Ref<LocalizedText> txtDetails;
    Ref<Object> cardCTAParent;
    Ref<NV_LoadingIndicator> loadingAnim;
    Ref<Button> moreAboutGemsButton;
    /// Covers the sheet while a purchase runs.
    Ref<Object> purchaseAnimationLayer;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { *storeStarted = false; }

    Task<> LoadOffers(std::string storeName);
    void AfterLoadingIndicator(std::function<void()> next);
    void RefreshStoreHeader() const;
    void CreateStoreItems();
    void AddCard(Object& shelf, const std::shared_ptr<NV_StoreItemGems>& pack);

    void OnPurchasePending(bool isIAP);
    void OnPurchaseComplete();
    void OnRemoveAdsChanged(bool removed) const;

    std::optional<Backend::GetStoreItemsResult> storeResult;
    std::vector<Ref<NV_CardCTA>> storeDisplayItems;
    std::string sourceNotEnoughGems;
    int costOfItemInitiatedTheStore = 0;
    Scope awaitingPurchase;
};

View GemStoreView(NV_GemStore& store);
/// A line of cards, and the room between two such lines.
View ShelfView(int cardsAbreast);
View FlexibleSplitView();

}  // namespace Norvik::inline Stores
