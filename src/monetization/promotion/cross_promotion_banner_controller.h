#pragma once

#include "monetization/promotion/promotion_rotation.h"
#include "platform/widgets/view.h"

namespace Norvik {

/// Rotates the promotions in the banner slot.
class NV_CrossPromotionBannerController final
    : public PromotionRotation<NV_CrossPromotionBannerController, BannerPromotion> {
public:
    void Show();

private:
    std::vector<BannerPromotion> Entries() const override;
    int Duration() const override;
    Ref<PromotionView> CreateView(const BannerPromotion& entry) override;
};

/// For the canvas that outlasts the scenes.
View BannerPromotionsView(NV_CrossPromotionBannerController& controller);

}  // namespace Norvik
