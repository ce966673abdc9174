#pragma once

#include "monetization/promotion/promotion_rotation.h"
#include "platform/widgets/view.h"

namespace Norvik {

/// Rotates the promotions in the MREC slot.
class NV_CrossPromotionMrecController final : public PromotionRotation<NV_CrossPromotionMrecController, MrecPromotion> {
public:
    /// `y` is in pixels from the top of the screen.
    void Show(int x, int y);
    /// In points from the middle of the screen's top edge.
    void Show(Vec2 position);

private:
    std::vector<MrecPromotion> Entries() const override;
    int Duration() const override;
    Ref<PromotionView> CreateView(const MrecPromotion& entry) override;

    Vec2 mrecPosition;
};

/// For the canvas that outlasts the scenes.
View MrecPromotionsView(NV_CrossPromotionMrecController& controller);

}  // namespace Norvik
