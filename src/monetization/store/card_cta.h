#pragma once

#include <functional>
#include <memory>

#include "foundation/colors/color_components.h"
#include "monetization/store/store_item.h"
#include "platform/scene/tween.h"
#include "ui/localization/localized_text.h"
#include "ui/widgets/dynamic_image.h"

namespace Norvik::inline Stores {

/// One pack of the gem store. A tap anywhere on it starts the purchase, or the video.
class NV_CardCTA final : public Component {
public:
    NV_CardCTA& Setup(std::shared_ptr<const NV_StoreItemGems> item, std::function<void(bool isIAP)> pending,
                      std::function<void(bool success)> complete);
    /// Makes the thumbnail bob.
    void SetHighlighted(bool highlighted);
    void Deactivate() const { btn->SetInteractable(false); }

    template <std::derived_from<NV_StoreItemGems> Kind>
    bool Sells() const {
        return dynamic_cast<const Kind*>(nv_storeItem.get()) != nullptr;
    }

    Ref<Button> btn;
    Ref<NV_DynamicImage> thumbnail;
    Ref<LocalizedText> txtTitle;
    Ref<ImageAB> cardCTAImage;
    Ref<Image> cardCTAImageOverlay;           ///< The light on a card that has no picture of its own.
    Ref<NV_ColorImage> imgDiscountRemoveAds;  ///< The badge.
    Ref<Object> imgRemoveAdsStrikeTrhough;
    Ref<LocalizedText> txtDiscount;
    Ref<Text> txtGemsCount;
    Ref<LocalizedText> txtPackCost;
    Ref<NV_ColorImage> imgGemSmall;
    Ref<Image> thumbnailTile;
    Ref<Image> pricePill;

private:
    void ShowFace() const;
    void ShowTexts() const;
    void ShowBadge() const;
    void InitiatePurchase();

    std::shared_ptr<const NV_StoreItemGems> nv_storeItem;
    bool invertInnerColors = false;
    bool removeAds = false;
    Tween bob;
    std::function<void(bool isIAP)> OnPurchasePending;
    std::function<void(bool success)> OnPurchaseComplete;
};

View CardCTAView(NV_CardCTA& card);

}  // namespace Norvik::inline Stores
