#pragma once

#include "monetization/promotion/promotion_view.h"
#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class LocalizedText;
class NV_DynamicImage;
}  // namespace UI

/// One promotion in the banner slot. All of it takes the tap.
class NV_CrossPromotionBanner final : public PromotionView {
public:
    void Setup(const CrossPromotionAppBannerConfig& app);
    void Setup(const CrossPromotionFeatureBannerConfig& feature);

    Ref<Image> Background;
    Ref<NV_DynamicImage> Icon;
    Ref<LocalizedText> Title;

private:
    void SetupShared(const CrossPromotionBannerConfig& config);
    void OnBannerClicked() const { OnClicked(); }
};

View PromotionBannerView(NV_CrossPromotionBanner& banner);

}  // namespace Norvik
