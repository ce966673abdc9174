/*
 * `Show` takes a copy of the scroll motion, restarts the countdown and asks for frames. `OnFrame`
 * then lowers the alpha, and `Paint` draws the bar from the copy until it has faded.
 */
#include "platform/widgets/controls/scroll_indicator.h"

#include "platform/widgets/painter.h"

inline namespace Platform {
namespace {

constexpr float Thickness = 3;
constexpr float Margin = 3;
constexpr float ShortestLength = 24;
constexpr float HoldSeconds = 0.6F;
constexpr float FadeSeconds = 0.25F;
constexpr Color Grey = Color::Hex(0x8A8D99, 0.7F);  // shows on light and dark alike

}  // namespace

void ScrollIndicator::Show(const ScrollAxis& motion) {
    shown = motion;
    secondsLeft = HoldSeconds + FadeSeconds;
    alpha = 1;
    GetObject().InvalidatePicture();
    SetWantsFrames(true);
}

void ScrollIndicator::OnFrame() {
    secondsLeft = std::max(secondsLeft - Time::RealDelta(), 0.0F);
    // Stays at 1 while more than the fade's time is left, and then falls evenly: with 0.1 of the
    // 0.25 seconds left it is 0.4.
    Repaint(alpha, std::min(secondsLeft / FadeSeconds, 1.0F));
    // Faded out, it waits for the next `Show`.
    if (secondsLeft == 0) SetWantsFrames(false);
}

void ScrollIndicator::Paint(Painter& painter) {
    if (alpha <= 0 || shown.range <= 0) return;
    const Rect track = painter.Bounds().Shrunk(Margin);
    const float room = track.Size()[axis];
    const float share = shown.viewLength / (shown.viewLength + shown.range);
    // A view of 400 with a range of 400 on a track of 400 gives a bar of 200, and an overshoot of
    // 50 shrinks it to 150. The track's own length has the last word, even over the shortest
    // length.
    const float length = std::min(std::max(room * share - std::abs(shown.Overshoot()), ShortestLength), room);
    const float start = (room - length) * std::clamp(shown.offset / shown.range, 0.0F, 1.0F);

    const Rect bar = axis == 0 ? Rect::At(track.min + Vec2{start, 0}, {length, Thickness})
                               : Rect::At(track.max - Vec2{Thickness, start + length}, {Thickness, length});
    painter.Fill(bar, Thickness / 2, {Grey.WithAlpha(Grey.a * alpha)});
}

}  // namespace Platform
