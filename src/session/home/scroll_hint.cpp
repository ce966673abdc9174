#include "session/home/scroll_hint.h"

namespace Norvik {

void ScrollHint::OnFrame() {
    constexpr float NearTheTop = 0.95F;
    const bool wanted = scrollView->IsScrollable() && scrollView->NormalizedPosition() > NearTheTop;
    if (wanted != indicatorVisible) FadeTo(wanted);
}

void ScrollHint::FadeTo(bool visible) {
    indicatorVisible = visible;
    animatingIndicatorAlpha.Cancel();
    animatingIndicatorAlpha =
        Tween::Alpha(scrollingArrowIndication, visible ? 1 : 0, 0.2F).OnComplete([this] { OnFaded(); });
}

void ScrollHint::OnFaded() {
    animatingIndicatorArrowAlpha.Cancel();
    if (!indicatorVisible) return;
    scrollingArrowIndicationImage->SetAlpha(0.8F);
    animatingIndicatorArrowAlpha =
        Tween::Alpha(scrollingArrowIndicationImage, 0.4F, 1 / scrollingArrowAlphaAnimationSpeed)
            .PingPong(Tween::Forever);
}

}  // namespace Norvik
