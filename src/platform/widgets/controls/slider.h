#pragma once

#include "platform/widgets/view.h"

inline namespace Platform {

/// Picks a number by a tap or a sideways drag. An upright drag is left to the page around it.
class Slider final : public Selectable, public IClickHandler, public IDragHandler {
public:
    /// The fill and the handle are children of the rail, whose width stands for the range.
    Slider(Ref<Object> rail, Ref<Object> fill, Ref<Object> handle);

    float Value() const { return value; }
    /// Keeps it inside the range, and raises `onChanged` if that is a change.
    void SetValue(float wanted);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float least, float greatest);
    void SetWholeNumbers(bool whole);

    Event<float> onChanged;

    void OnClick(const PointerEvent& event) override { Follow(event.position); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

private:
    void Follow(Vec2 finger);
    void PlaceParts();

    Ref<Object> rail;
    Ref<Object> fill;
    Ref<Object> handle;
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
};

/// A `Slider` as high as a finger. The track and the fill bring their height, and the handle its size:
///
///     SliderView(Box(grey, 2).Height(4), Box(primary, 2).Height(4), Box(primary, 10).Size(20))
View SliderView(View track, View fill, View handle);

}  // namespace Platform
