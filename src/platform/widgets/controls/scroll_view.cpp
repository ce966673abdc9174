#include "platform/widgets/controls/scroll_view.h"

#include "platform/widgets/controls/scroll_indicator.h"

inline namespace Platform {
namespace {

/// Less than this is the rounding of a layout, and nothing to scroll to.
constexpr float SmallestRange = 0.5F;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedTracking = 30;
constexpr float TopSpeed = 6000;
/// From this speed on, a tap only stops the content.
constexpr float BlurringSpeed = 150;

bool AnyAboveWantsDrag(const Object& object, const PointerEvent& event) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            const auto* handler = dynamic_cast<const IDragHandler*>(component.get());
            if (handler && component->IsEnabled() && handler->WantsDrag(event)) return true;
        }
    }
    return false;
}

View Scroll(ScrollView::Direction direction, View content) {
    const Ref<Object> contentObject = content.GetObject();
    Ref<ScrollIndicator> indicator;
    View window = Group(content.Pivot(Anchor::TopLeft).Fill(),
                        View().Add<ScrollIndicator>(static_cast<int>(direction)).Bind(indicator).Fill());
    return window.Clip().Add<SizeFitter>().Add<ScrollView>(direction, contentObject, indicator);
}

}  // namespace

ScrollView::ScrollView(Direction direction, Ref<Object> content, Ref<ScrollIndicator> indicator)
    : axis(static_cast<int>(direction)), content(std::move(content)), indicator(std::move(indicator)) {
    SetTakesTaps(true);
}

template <class Change>
void ScrollView::Move(Change change) {
    motion.offset = Offset();
    motion.range = Range();
    motion.viewLength = GetObject().Size()[axis];
    change();
    Vec2 position = content->AnchoredPosition();
    position[axis] = axis == 0 ? -motion.offset : motion.offset;
    content->SetAnchoredPosition(position);
}

void ScrollView::SetScrollable(bool value) {
    if (std::exchange(scrollable, value) != value) onScrollableChanged.Raise();
}

float ScrollView::Range() const {
    const float excess = content->Size()[axis] - GetObject().Size()[axis];
    return excess < SmallestRange ? 0 : excess;
}

float ScrollView::Offset() const {
    return Along(content->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    Layout::Update();
    Move([&] { motion.JumpTo(offset); });
}

float ScrollView::NormalizedPosition() const {
    const float scrolled = Range() > 0 ? std::clamp(Offset() / Range(), 0.0F, 1.0F) : 0;
    return axis == 0 ? scrolled : 1 - scrolled;
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::Update();
    SetOffset(Range() * (axis == 0 ? position : 1 - position));
}

void ScrollView::CenterOn(const Object& part) {
    Layout::Update();
    // Not by way of the world, where a window that is still growing from nothing has no measures.
    Vec2 center = part.LocalRect().Center();
    for (const Object* object = &part; object && object != &GetObject(); object = object->Parent()) {
        center = object->ToParent()(center);
    }
    SetOffset(Offset() + Along(GetObject().LocalRect().Center() - center));
}

std::optional<Object::Extent> ScrollView::Measure(int along) {
    Object::Extent extent = Layout::Measure(*content, along);
    if (along == axis) extent.min = 0;
    return extent;
}

void ScrollView::Arrange(int along) {
    if (along != axis) return;
    content->Fit(axis, std::max(Layout::Measure(*content, axis).preferred, GetObject().Size()[axis]));
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vec2 pull = GetObject().ToWorld().Inverse().Direction(event.position - event.pressPosition);
    if (!CanScroll() || std::abs(pull[axis]) < std::abs(pull[1 - axis])) return false;
    const bool pullsPastEnd = Along(pull) < 0 ? Offset() <= 0 : Offset() >= Range();
    return !pullsPastEnd || !AnyAboveWantsDrag(GetObject(), event);
}

void ScrollView::OnDragStart(const PointerEvent&) {
    dragging = true;
    motion.velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (scrollable) Move([&] { motion.Pull(Along(GetObject().ToWorld().Inverse().Direction(event.delta))); });
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Object* parent = GetObject().Parent();
    const Ref<IWheelHandler> above = parent ? parent->GetInParents<IWheelHandler>() : nullptr;
    const auto page = above.As<ScrollView>();

    // Most mice have only the upright wheel, which a row may use unless the page around it does.
    const bool borrowsWheel = axis == 0 && event.delta.x == 0 && !(page && page->CanScroll());
    const float notches = axis == 1 || borrowsWheel ? -event.delta.y : event.delta.x;
    if (CanScroll() && notches != 0) {
        SetOffset(Offset() + notches * WheelStep);
    } else if (page && page->IsEnabled()) {
        page->OnWheel(event);
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!dragging) {
        Move([&] { motion.Glide(seconds); });
    } else if (seconds > 0) {
        const float speed = std::clamp((Offset() - lastOffset) / seconds, -TopSpeed, TopSpeed);
        motion.velocity = Lerp(speed, motion.velocity, std::exp(-SpeedTracking * seconds));
    }
    // The indicator lies over the content, so it can keep taps from reaching that.
    indicator->SetTakesTaps(!dragging && motion.Overshoot() == 0 && std::abs(motion.velocity) > BlurringSpeed);

    if (std::exchange(lastOffset, Offset()) != Offset()) {
        if (showsIndicator && scrollable) indicator->Show(motion);
        onScrolled.Raise(NormalizedPosition());
    }
    // At rest, only a finger or a move of the content or of a size has it glide, spring back or tell of a scroll.
    if (!dragging && motion.velocity == 0 && motion.Overshoot() == 0 && lastOffset == Offset()) {
        SetWantsLateFramesOnMove();
    }
}

View VerticalScroll(View content) {
    return Scroll(ScrollView::Direction::Vertical, std::move(content));
}

View HorizontalScroll(View content) {
    return Scroll(ScrollView::Direction::Horizontal, std::move(content));
}

}  // namespace Platform
