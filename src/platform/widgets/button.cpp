#include "platform/widgets/button.h"

#include "platform/widgets/canvas.h"

inline namespace Platform {

Rect Selectable::TapArea() const {
    const Rect rect = GetObject().LocalRect();
    // A finger's size is in points on the screen, so a control that is drawn smaller than it is laid out reaches
    // further in its own units.
    const auto surface = Canvas::SurfaceOf(GetObject());
    const Affine toWorld = GetObject().ToWorld();
    const auto pointsPerUnit = [&](Vec2 axis) {
        const float length = surface ? axis.Length() / surface->pixelsPerPoint : 0;
        return length > 0 ? length : 1;
    };
    const Vec2 smallest{SmallestTapArea / pointsPerUnit(toWorld.xAxis), SmallestTapArea / pointsPerUnit(toWorld.yAxis)};
    const auto reach = [](float smallestLength, float length) { return std::max(smallestLength - length, 0.0F) / 2; };
    return rect.Shrunk({-reach(smallest.y, rect.Height()), -reach(smallest.x, rect.Width())});
}

void Selectable::Change(bool nowInteractable, bool nowPressed) {
    const State before = GetState();
    interactable = nowInteractable;
    pressed = nowPressed;
    if (GetState() != before) onStateChanged.Raise(GetState());
}

}  // namespace Platform
