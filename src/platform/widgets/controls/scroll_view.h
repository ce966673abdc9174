#pragma once

#include "platform/widgets/controls/scroll_axis.h"
#include "platform/widgets/view.h"

inline namespace Platform {

class ScrollIndicator;

/// A window on content that may be longer than it. The content gets the length that its layout asks for, and at least
/// the window's; the window asks a layout for the same length, but makes do with any less. Moving the content's
/// anchored position, as a tween may, scrolls it too.
class ScrollView final : public LayoutController, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    using Direction = LinearLayout::Direction;

    /// In points for each notch.
    static constexpr float WheelStep = 48;

    ScrollView(Direction direction, Ref<Object> content, Ref<ScrollIndicator> indicator);

    Object& Content() const { return *content; }

    /// Whether the finger and the wheel move it. Unlike disabling it, this leaves the content laid out.
    bool IsScrollable() const { return scrollable; }
    void SetScrollable(bool value);
    void SetShowsIndicator(bool value) { showsIndicator = value; }

    /// By how many points the content is longer than the window.
    float Range() const;
    /// Points from the content's top or left edge.
    float Offset() const;
    void SetOffset(float offset);
    /// 0 at the left or the bottom, 1 at the right or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Brings a part of the content as near to the middle as the ends allow.
    void CenterOn(const Object& part);

    /// With the normalized position, once in each frame in which the content has moved.
    Event<float> onScrolled;
    /// When `IsScrollable` changes.
    Event<> onScrollableChanged;

    std::optional<Object::Extent> Measure(int along) override;
    void Arrange(int along) override;

    void OnPress(const PointerEvent&) override { motion.velocity = 0; }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDragStart(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragging = false; }
    void OnWheel(const PointerEvent& event) override;

private:
    void OnLateFrame() override;
    void OnDisabled() override { motion.velocity = 0; }

    bool CanScroll() const { return scrollable && Range() > 0; }
    /// The change of offset that moves the content by a vector of the object's own space.
    float Along(Vec2 vector) const { return axis == 0 ? -vector.x : vector.y; }
    /// Lets `change` work on the motion, between reading the content's place and writing it back.
    template <class Change>
    void Move(Change change);

    int axis;
    Ref<Object> content;
    Ref<ScrollIndicator> indicator;
    ScrollAxis motion;
    float lastOffset = 0;
    bool scrollable = true;
    bool showsIndicator = true;
    bool dragging = false;
};

/// A `ScrollView` around `content`, which is usually a column.
View VerticalScroll(View content);
/// A `ScrollView` around `content`, which is usually a row.
View HorizontalScroll(View content);

}  // namespace Platform
