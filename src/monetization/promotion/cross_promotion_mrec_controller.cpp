#include "monetization/promotion/cross_promotion_mrec_controller.h"

#include "monetization/ads/slot_geometry.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "monetization/promotion/cross_promotion_mrec.h"

namespace Norvik {

void NV_CrossPromotionMrecController::Show(int x, int y) {
    Show(MrecAnchoredPosition(x, y));
}

void NV_CrossPromotionMrecController::Show(Vec2 position) {
    mrecPosition = position;
    ShowNextAndRotate();
}

std::vector<MrecPromotion> NV_CrossPromotionMrecController::Entries() const {
    return NV_CrossPromotionController::instance().CrossPromotionMRECs();
}

int NV_CrossPromotionMrecController::Duration() const {
    return NV_CrossPromotionController::instance().adsConfig.MrecDuration;
}

Ref<PromotionView> NV_CrossPromotionMrecController::CreateView(const MrecPromotion& entry) {
    // Its size is in dp, but its text as large as the app's.
    const float pointsPerDp = DPIManager::DPI_Ratio() / ScaleFactorManager::scaleFactor();
    const Ref<NV_CrossPromotionMrec> mrec =
        Spawn(GetObject(), pointsPerDp < 1 ? CompactPromotionMrecView : PromotionMrecView);
    mrec->GetObject().SetAnchoredPosition(mrecPosition);
    mrec->GetObject().SetSize(MrecSizeInDp * pointsPerDp);
    std::visit([&](const auto& config) { mrec->Setup(config); }, entry);
    return mrec;
}

}  // namespace Norvik
