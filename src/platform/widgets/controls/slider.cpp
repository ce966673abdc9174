/*
 * Taps and drags are turned into a value by the finger's place along the rail. They and the
 * setters all pass through `SetValue`, which limits the value, places the fill and the handle, and
 * then tells listeners.
 */
#include "platform/widgets/controls/slider.h"

inline namespace Platform {

Slider::Slider(Ref<Object> rail, Ref<Object> fill, Ref<Object> handle)
    : rail(std::move(rail)), fill(std::move(fill)), handle(std::move(handle)) {
    PlaceParts();
}

void Slider::SetValue(float wanted) {
    const float allowed = std::clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
    const bool changed = std::exchange(value, allowed) != allowed;
    // Needed even for an unchanged value: when the range grows from 0..10 to 0..20, a value of 5
    // moves from the middle to a quarter.
    PlaceParts();
    if (changed) onChanged.Raise(value);
}

void Slider::SetRange(float least, float greatest) {
    min = least;
    // Keeps the range from being reversed, which `std::clamp` does not allow.
    max = std::max(least, greatest);
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

bool Slider::WantsDrag(const PointerEvent& event) const {
    const Vec2 pull = event.position - event.pressPosition;
    return IsInteractable() && std::abs(pull.x) >= std::abs(pull.y);
}

void Slider::Follow(Vec2 finger) {
    const Rect span = rail->WorldRect();
    // On a rail from 100 to 300 with a range of 0..10, a finger at 250 gives 7.5. A rail without
    // width would divide by zero.
    if (IsInteractable() && span.Width() > 0) SetValue(Lerp(min, max, (finger.x - span.min.x) / span.Width()));
}

void Slider::PlaceParts() {
    const Vec2 point{max > min ? (value - min) / (max - min) : 0, 0.5};
    fill->SetAnchors(Anchor::Left, point);
    handle->SetAnchor(point);
}

View SliderView(View track, View fill, View handle) {
    const float handleReach = handle.GetObject().Width() / 2;
    Ref<Object> rail;
    Ref<Object> fillPart;
    Ref<Object> handlePart;
    View slider = Group(Group(track.Anchors(Anchor::Left, Anchor::Right), fill.Bind(fillPart), handle.Bind(handlePart))
                            .Fill({0, handleReach})
                            .Bind(rail));
    return slider.Height(Selectable::SmallestTapArea).Add<Slider>(rail, fillPart, handlePart);
}

}  // namespace Platform
