#pragma once

#include "monetization/promotion/promotion_view.h"
#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class LocalizedText;
class NV_DynamicImage;
}  // namespace UI

/// One promotion in the MREC slot. Only its button takes the tap.
class NV_CrossPromotionMrec final : public PromotionView {
public:
    void Setup(const CrossPromotionAppMrecConfig& app);
    void Setup(const CrossPromotionFeatureMrecConfig& feature);

    Ref<Image> ButtonBackground;
    Ref<LocalizedText> ButtonText;
    Ref<NV_DynamicImage> ButtonIcon;
    Ref<NV_DynamicImage> AppIcon;
    Ref<LocalizedText> Message;
    Ref<LocalizedText> Title;

private:
    void SetupShared(const CrossPromotionMrecConfig& config);
    /// This app's own picture from the cloud storage, or else the bundle's.
    Task<> LoadFeatureIcon(std::string feature);
    void OnMrecClicked() const { OnClicked(); }
};

/// Its size is set in points, from the MREC's in dp. With the text at the app's sizes, a full-size MREC stacks the
/// icon over the title; a smaller one, such as a tablet's, sets a small icon
/// before the title.
View PromotionMrecView(NV_CrossPromotionMrec& mrec);
View CompactPromotionMrecView(NV_CrossPromotionMrec& mrec);

}  // namespace Norvik
