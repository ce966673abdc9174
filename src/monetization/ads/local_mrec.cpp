/*
 * Fills the MREC slot with a cross-promotion or a static box, as the configuration says. Either
 * way the position is converted first and kept in `mrecPosition`, which is then given to whichever
 * is shown.
 */
#include "monetization/ads/local_mrec.h"

#include "monetization/ads/slot_geometry.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "monetization/promotion/cross_promotion_mrec_controller.h"

namespace Norvik::inline Ads {

void NV_LocalMREC::Show(int x, int y) {
    if (NV_CrossPromotionController::instance().adsConfig.MrecFallback) return ShowCrossPromotion(x, y);
    ShowStatic(x, y);
}

void NV_LocalMREC::ShowCrossPromotion(int x, int y) {
    RefreshMrecPosition(x, y);
    if (const auto promotion = NV_CrossPromotionMrecController::instance()) promotion->Show(mrecPosition);
}

void NV_LocalMREC::ShowStatic(int x, int y) {
    RefreshMrecPosition(x, y);
    FixDimensions();
    imgMrec->SetAnchoredPosition(mrecPosition);
    imgMrec->SetActive(true);
}

void NV_LocalMREC::Hide() {
    if (const auto promotion = NV_CrossPromotionMrecController::instance()) promotion->Hide();
    if (imgMrec) imgMrec->SetActive(false);
}

void NV_LocalMREC::RefreshMrecPosition(int x, int y) {
    // With a density ratio of 2 and a scale of 2, x = 10 and y = 200 give (10, -100).
    mrecPosition = MrecAnchoredPosition(x, y);
}

void NV_LocalMREC::FixDimensions() {
    // With a ratio of 3 and a scale of 2, 300 by 250 becomes 450 by 375.
    imgMrec->SetSize(MrecSizeInDp * DPIManager::DPI_Ratio() / canvas->ScaleFactor());
}

}  // namespace Norvik::inline Ads
