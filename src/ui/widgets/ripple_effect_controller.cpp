/*
 * Moves one shared ripple to whichever button is pressed. `OnPressed` picks the button, `Play`
 * hangs the ripple on it and starts the tweens, `Paint` cuts the circle to the button's shape, and
 * `Rest` takes it home to `CanvasMain`.
 */
#include "ui/widgets/ripple_effect_controller.h"

namespace Norvik::inline UI {
namespace {

constexpr Color RippleColor{0.9F, 0.9F, 0.9F, 1};
constexpr float Diameter = 100;
constexpr float FullScale = 2.7F;
constexpr float Strength = 0.45F;

/// By how much a corner cuts into a line that runs `depth` inside the edge.
float CornerCut(float radius, float depth) {
    // With a radius of 10 and a depth of 2, `rest` is 8 and the cut 10 - sqrt(100 - 64) = 4. From
    // a depth of 10 on, the edge is straight and the cut 0.
    const float rest = radius - depth;
    return rest > 0 ? radius - std::sqrt(std::max(radius * radius - rest * rest, 0.0F)) : 0;
}

}  // namespace

void Ripple::Paint(Painter& painter) {
    const Object& parent = *GetObject().Parent();
    const float scale = GetObject().Scale().x;
    // `Rest` leaves the scale at 0, by which the lines below would divide.
    if (scale <= 0) return;

    // From here on everything is in the ripple's own units, so the parent's radii are divided by
    // the scale: 16 becomes 8 at a scale of 2. The cap at half the shorter side keeps the top and
    // bottom corners from overlapping.
    const Rect shape = GetObject().ToParent().Inverse().Bounds(parent.LocalRect());
    const auto face = parent.Get<Image>();
    const Corners corners = face ? face->GetCorners() : Corners();
    const float largest = std::min(shape.Width(), shape.Height()) / 2;
    const float topRadius = std::min(corners.top / scale, largest);
    const float bottomRadius = std::min(corners.bottom / scale, largest);

    // Both shapes are convex, so what they share is one run in each row of pixels.
    const float radius = painter.Bounds().Width() / 2;
    // The height of one pixel in the ripple's units, so the rows stay one pixel high while it
    // grows.
    const float step = 1 / (painter.GetSurface().pixelsPerPoint * scale);
    const float bottom = std::max(shape.min.y, -radius);
    // Negative when circle and button do not meet, and then the loop draws nothing.
    const int rows = static_cast<int>((std::min(shape.max.y, radius) - bottom) / step);
    const Brush brush{GetColor().WithAlpha(Alpha() * Strength)};
    for (int row = 0; row < rows; ++row) {
        const float y = bottom + step * (static_cast<float>(row) + 0.5F);
        const float reach = std::sqrt(std::max(radius * radius - y * y, 0.0F));
        const float cut = std::max(CornerCut(topRadius, shape.max.y - y), CornerCut(bottomRadius, y - shape.min.y));
        painter.Quad(
            {{std::max(-reach, shape.min.x + cut), y - step / 2}, {std::min(reach, shape.max.x - cut), y + step / 2}},
            brush);
    }
}

void RippleEffectController::OnCreated() {
    obj->SetActive(false);
    Pointer::OnPressed().Add(*this, &RippleEffectController::OnPressed);
}

void RippleEffectController::OnPressed(Vec2 position) {
    // Only the front hit counts, so a button that is covered by something else does not ripple.
    const auto hits = Pointer::HitTest(position);
    if (hits.empty() || !hits.front().interactable) return;

    Object& target = *hits.front().object;
    const auto button = target.Get<Button>();
    if (button && button->IsInteractable() && (target.Get<RippleMask>() || target.Get<Mask>())) Play(target, position);
}

void RippleEffectController::Play(Object& button, Vec2 position) {
    // Ends a ripple that is still running and brings scale and colour back to their start.
    Rest();
    Object& ripple = obj->GetObject();
    ripple.SetParent(&button, Keep::LocalPlace);
    ripple.SetSiblingIndex(0);
    ripple.SetPosition(position);
    ripple.SetActive(true);
    // The ripple is now the button's child and would go with it, so it is taken back beforehand.
    // `playing` holds the subscription until `Rest` drops it, so repeated presses do not pile up
    // listeners.
    button.GetOrAdd<RippleMask>().OnAboutToGo.Add(playing, [this] { Rest(); });

    Tween::Alpha(obj, 0, animateDuration).Eased(Ease::OutQuad);
    Tween::Scale(ripple, FullScale, animateDuration).Eased(Ease::OutQuad).OnComplete(Guarded([this] { Rest(); }));
}

void RippleEffectController::Rest() {
    playing.Reset();
    if (!obj || !CanvasMain) return;
    Object& ripple = obj->GetObject();
    // Tweens that ran on would overwrite the scale and colour that are reset below.
    Tween::CancelAll(ripple);
    ripple.SetActive(false);
    ripple.SetParent(CanvasMain.Get(), Keep::LocalPlace);
    ripple.SetScale(0);
    obj->SetColor(RippleColor);
}

View RippleEffectView(RippleEffectController& controller) {
    return Group(View().Bind(controller.obj).Size(Diameter).At(Anchor::Center)).Bind(controller.CanvasMain);
}

}  // namespace Norvik::inline UI
