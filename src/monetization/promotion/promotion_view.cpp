#include "monetization/promotion/promotion_view.h"

#include "analytics/analytics_manager.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/widget.h"

namespace Norvik {

void PromotionView::Show(bool destroyPrevious) {
    const Ref group = GetObject().GetOrAdd<AlphaGroup>();
    group->SetAlpha(0);
    anim = Tween::Alpha(group, 1, fadeDuration).Delayed(destroyPrevious ? fadeDuration : 0);
}

void PromotionView::HideAndDestroy(bool fadeOut) {
    anim.Cancel();
    if (!fadeOut) return GetObject().DestroyNow();
    anim = Tween::Alpha(GetObject().Get<AlphaGroup>(), 0, fadeDuration).OnComplete([this] { GetObject().Destroy(); });
}

void PromotionView::ReportView() const {
    auto& analytics = NV_AnalyticsManager::instance();
    if (const auto* appName = std::get_if<std::string>(&subject)) return analytics.OnAppCrossPromoView(*appName);
    analytics.OnFeatureCrossPromoView(NameOf(std::get<CrossPromotionFeature>(subject)));
}

void PromotionView::OnClicked() const {
    const auto& controller = NV_CrossPromotionController::instance();
    if (const auto* appName = std::get_if<std::string>(&subject)) return controller.CrossPromoteApp(*appName);
    NV_CrossPromotionController::OnCrossPromotionFeatureClicked(std::get<CrossPromotionFeature>(subject));
}

}  // namespace Norvik
