/*
 * Fills the banner slot with a cross-promotion or a static image, as the configuration says, and
 * sizes the strip behind it. Both ways of showing fix the strip's height first, and while enabled
 * the strip also follows changes of the canvas scale.
 */
#include "monetization/ads/local_banner.h"

#include "foundation/common/common.h"
#include "foundation/display/fix_scale_factor.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/promotion/cross_promotion_banner_controller.h"
#include "monetization/promotion/cross_promotion_controller.h"

namespace Norvik::inline Ads {
namespace {

/// Outside Android, banners come out slightly taller than they are announced.
constexpr float PlatformHeightFactor = 1.01875F;

}  // namespace

void NV_LocalBannerFooter::FixDimensions() {
    const float expected = Common::GetBannerExpectedHeightInDp(NV_AdController::instance().smartBanners());
    // An expected height of 50, for example, becomes 50.9375.
    backImage->SetHeight(expected * PlatformHeightFactor);
}

void NV_LocalBannerFooter::OnEnabled() {
    canvas->OnScaleFactorChanged.Add(*this, &NV_LocalBannerFooter::FixDimensions);
}

void NV_LocalBannerFooter::OnDisabled() {
    if (canvas) canvas->OnScaleFactorChanged.Remove(*this);
}

void NV_LocalBanner::Show() {
    if (NV_CrossPromotionController::instance().adsConfig.BannerFallback) return ShowCrossPromotion();
    ShowStatic();
}

void NV_LocalBanner::ShowCrossPromotion() {
    FixDimensions();
    // Without a controller nothing is shown in its place; only the strip has been resized.
    if (const auto promotion = NV_CrossPromotionBannerController::instance()) promotion->Show();
}

void NV_LocalBanner::ShowStatic() {
    FixDimensions();
    localImage->SetActive(true);
}

void NV_LocalBanner::Hide() {
    if (const auto promotion = NV_CrossPromotionBannerController::instance()) promotion->Hide();
    if (localImage) localImage->SetActive(false);
}

}  // namespace Norvik::inline Ads
