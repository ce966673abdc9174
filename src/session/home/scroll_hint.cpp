/*
 * Fades an arrow in while the list can scroll and stands near its top, then pulses it until it
 * fades out again. `OnFrame` starts a fade only when the wanted state differs from the current
 * one.
 */
#include "session/home/scroll_hint.h"

namespace Norvik {

void ScrollHint::OnStart() {
    scrollView->onScrollableChanged.Add(*this, [this] { SetWantsFrames(true); });
}

void ScrollHint::OnFrame() {
    constexpr float NearTheTop = 0.95F;
    // A position of 0.97 shows the arrow and 0.9 hides it.
    const bool wanted = scrollView->IsScrollable() && scrollView->NormalizedPosition() > NearTheTop;
    if (wanted != indicatorVisible) FadeTo(wanted);
    // The answer changes only with the list's place, its length, its window's or whether it scrolls.
    SetWantsFramesOnMove();
}

void ScrollHint::FadeTo(bool visible) {
    indicatorVisible = visible;
    animatingIndicatorAlpha.Cancel();
    animatingIndicatorAlpha =
        Tween::Alpha(scrollingArrowIndication, visible ? 1 : 0, 0.2F).OnComplete([this] { OnFaded(); });
}

void ScrollHint::OnFaded() {
    // The old pulse ends after either fade, and a new one starts only if the arrow is visible.
    animatingIndicatorArrowAlpha.Cancel();
    if (!indicatorVisible) return;
    scrollingArrowIndicationImage->SetAlpha(0.8F);
    animatingIndicatorArrowAlpha =
        Tween::Alpha(scrollingArrowIndicationImage, 0.4F, 1 / scrollingArrowAlphaAnimationSpeed)
            .PingPong(Tween::Forever);
}

}  // namespace Norvik
