#include "monetization/store/card_cta.h"

#include "foundation/logging/debug.h"
#include "monetization/store/iap_controller.h"
#include "monetization/store/store_error.h"
#include "session/norvik_adapter.h"

namespace Norvik::inline Stores {
namespace {

using enum NV_Color;

Color ColorOf(NV_Color name) {
    return NV_ColorPalette::OfGame().GetColor(name);
}

void Show(LocalizedText& label, LocalizationKeyGroup text, NV_Color color) {
    label.Set(std::move(text));
    label.referenceComponent()->SetColor(ColorOf(color));
}

}  // namespace

NV_CardCTA& NV_CardCTA::Setup(std::shared_ptr<const NV_StoreItemGems> item, std::function<void(bool)> pending,
                              std::function<void(bool)> complete) {
    nv_storeItem = std::move(item);
    OnPurchasePending = std::move(pending);
    OnPurchaseComplete = std::move(complete);
    invertInnerColors = nv_storeItem->invertColors;
    removeAds = nv_storeItem->RemovesAds();
    btn->onClick.Replace(*this, &NV_CardCTA::InitiatePurchase);

    ShowFace();
    ShowTexts();
    ShowBadge();
    return *this;
}

void NV_CardCTA::SetHighlighted(bool highlighted) {
    constexpr float BobHeight = 5;
    constexpr float BobSeconds = 2;
    bob.Cancel();
    thumbnail->GetObject().SetAnchoredPosition({});
    if (highlighted) bob = Tween::MoveAnchoredY(thumbnail, BobHeight, BobSeconds).Eased(Ease::Punch).Loop();
}

void NV_CardCTA::ShowFace() const {
    const auto& picture = nv_storeItem->cardImageOverride;
    if (picture) {
        cardCTAImage->Set(*picture);
    } else {
        cardCTAImage->imgReference()->SetColor(ColorOf(invertInnerColors ? primary : hyqWhite));
    }
    cardCTAImageOverlay->SetActive(!picture);
    cardCTAImageOverlay->SetAlpha(invertInnerColors ? 0.1F : 1);

    const Color lettering = ColorOf(invertInnerColors ? hyqWhite : primary);
    pricePill->SetColor(lettering.WithAlpha(0.07F));
    pricePill->SetBorder(Line{lettering, 2});

    const auto& address = nv_storeItem->thumbnailAddress;
    thumbnailTile->SetActive(address.has_value());
    if (address) thumbnail->Set(*address);
}

void NV_CardCTA::ShowTexts() const {
    const NV_StoreItemGems& item = *nv_storeItem;
    const NV_Color lettering = invertInnerColors ? hyqWhite : primary;
    const LocalizationKeyGroup cost = item.price == 0 ? "NV_GemStore_Free" : "NV_GemStore_GemPack_Price";

    Show(*txtTitle, LocalizationKeyGroup(item.titleKey).With(item.gemsToAward), lettering);
    Show(*txtPackCost, cost.With(item.GetLocalizedPriceToString()), lettering);
    imgGemSmall->Set(lettering);
    txtGemsCount->SetText(Format("+{0}", item.gemsToAward));
    txtGemsCount->SetColor(ColorOf(invertInnerColors ? hyqWhite : textBlack));
}

void NV_CardCTA::ShowBadge() const {
    imgDiscountRemoveAds->SetActive(removeAds || nv_storeItem->discount > 0);
    imgDiscountRemoveAds->Set(removeAds ? hyqWhite : primary);
    imgRemoveAdsStrikeTrhough->SetActive(removeAds);
    if (removeAds) {
        Show(*txtDiscount, "NV_CardCTA_RemoveAds", primary);
    } else {
        Show(*txtDiscount, LocalizationKeyGroup("NV_GemStore_Discount_Perc").With(nv_storeItem->discount), hyqWhite);
    }
}

void NV_CardCTA::InitiatePurchase() {
    const bool isIAP = !Sells<NV_StoreItem_RewardedVideo>();
    try {
        OnPurchasePending(isIAP);
        if (isIAP) {
            NV_IAPController::instance().BuyProductID(nv_storeItem->itemId, OnPurchaseComplete);
        } else {
            NorvikAdapter::instance().RequestToWatchRewardedVideo(OnPurchaseComplete, nv_storeItem->itemId,
                                                                  nv_storeItem->gemsToAward);
        }
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::Unhandled);
        ShowStoreError("NV_Generic_Error_Title", "NV_Generic_Error_Message_Purchase")
            .SetCallback([complete = OnPurchaseComplete](ConfirmationOption) { complete(false); });
    }
}

}  // namespace Norvik::inline Stores
