#pragma once

#include "platform/scene/tween.h"
#include "platform/widgets/controls/scroll_view.h"

namespace Norvik {

/// A pulsing arrow that shows while a scrollable list stands at its top.
class ScrollHint final : public Component {
public:
    void ShowIndicator() { FadeTo(true); }
    void HideIndicator() { FadeTo(false); }

    Ref<ScrollView> scrollView;
    Ref<AlphaGroup> scrollingArrowIndication;
    Ref<Graphic> scrollingArrowIndicationImage;
    float scrollingArrowAlphaAnimationSpeed = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void FadeTo(bool visible);
    void OnFaded();

    Tween animatingIndicatorAlpha;
    Tween animatingIndicatorArrowAlpha;
    bool indicatorVisible = false;
};

}  // namespace Norvik
