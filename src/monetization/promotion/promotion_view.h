#pragma once

#include "monetization/promotion/cross_promotion_config.h"
#include "platform/scene/tween.h"

namespace Norvik {

/// What a promotion's banner and its MREC share: their fades, and what a tap and a view of them lead to.
class PromotionView : public Component {
public:
    static constexpr float fadeDuration = 0.3F;

    /// Fades in; with `destroyPrevious`, only after the view before it has faded out.
    void Show(bool destroyPrevious);
    void HideAndDestroy(bool fadeOut);
    void ReportView() const;

protected:
    void OnClicked() const;

    /// An app by its name, or a feature.
    std::variant<std::string, CrossPromotionFeature> subject;

private:
    Tween anim;
};

}  // namespace Norvik
