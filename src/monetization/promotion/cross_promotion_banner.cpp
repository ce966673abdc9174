/*
 * Fills a banner from the configuration of an app or of a feature. Both forms record their
 * subject, share the color, title and tap handling, and differ in where the icon comes from.
 */
#include "monetization/promotion/cross_promotion_banner.h"

#include "ui/localization/localized_text.h"
#include "ui/widgets/dynamic_image.h"

namespace Norvik {

void NV_CrossPromotionBanner::Setup(const CrossPromotionAppBannerConfig& app) {
    subject = app.AppName;
    SetupShared(app);
    Icon->Set({"norvik", "CtaHyqBanner_Btn_PlaceHolder"}, app.Icon.CacheFile(), app.Icon.URL);
}

void NV_CrossPromotionBanner::Setup(const CrossPromotionFeatureBannerConfig& feature) {
    subject = feature.Feature;
    SetupShared(feature);
    Icon->Set({"norvik", "CtaHyqBanner_Btn_Icon_" + TitleOf(feature.Feature)});
}

void NV_CrossPromotionBanner::SetupShared(const CrossPromotionBannerConfig& config) {
    // A color that cannot be parsed leaves the background as the view made it.
    if (const auto color = Color::Parse(config.Color)) Background->SetColor(*color);
    Title->Set(config.Title);
    // The button is looked up on the background's own object, so the view has to put one there.
    Background->GetObject().Get<Button>()->onClick.Add(*this, &NV_CrossPromotionBanner::OnBannerClicked);
}

}  // namespace Norvik
