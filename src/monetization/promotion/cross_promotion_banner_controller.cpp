/*
 * Connects the banner slot to the promotion controller: it supplies the entries, the duration and
 * the views that the rotation base class asks for.
 */
#include "monetization/promotion/cross_promotion_banner_controller.h"

#include "foundation/common/common.h"
#include "monetization/promotion/cross_promotion_banner.h"
#include "monetization/promotion/cross_promotion_controller.h"

namespace Norvik {

void NV_CrossPromotionBannerController::Show() {
    // The slot gets the height of a banner before the first promotion is put into it.
    GetObject().SetHeight(Common::GetBannerExpectedHeightInDp());
    ShowNextAndRotate();
}

std::vector<BannerPromotion> NV_CrossPromotionBannerController::Entries() const {
    return NV_CrossPromotionController::instance().CrossPromotionBanners();
}

int NV_CrossPromotionBannerController::Duration() const {
    return NV_CrossPromotionController::instance().adsConfig.BannerDuration;
}

Ref<PromotionView> NV_CrossPromotionBannerController::CreateView(const BannerPromotion& entry) {
    const Ref<NV_CrossPromotionBanner> banner = Spawn(GetObject(), PromotionBannerView);
    // The type held by the entry selects the Setup overload. A further type in BannerPromotion
    // does not compile until the banner has a Setup for it.
    std::visit([&](const auto& config) { banner->Setup(config); }, entry);
    return banner;
}

}  // namespace Norvik
