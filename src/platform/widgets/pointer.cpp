/*
 * Turns the host's press, move, release and wheel calls into events for the components under the
 * finger. Press stores a Touch in the shared finger, Move may turn that touch into a drag, and
 * EndTouch takes it out again and reports a release followed by a drop and drag end, or by a
 * click. Receivers are found by hit testing and then climbing the parents to an object with an
 * enabled handler of the wanted kind. Handlers may call back into Pointer, so the state is changed
 * before they run and checked again afterwards where it is still needed.
 */
#include "platform/widgets/pointer.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/scene/screen.h"
#include "platform/widgets/canvas.h"

inline namespace Platform {
namespace {

// Scaled by the screen's density: at 160 dots per inch a drag needs 8 pixels, at 320 it needs 16.
constexpr float DragThresholdInInches = 0.05F;

/// One touch, from its press to its release.
struct Touch {
    Vec2 pressPosition;
    Ref<Object> hit;
    Ref<Object> pressed;
    Ref<Object> clickable;
    Ref<IDragHandler> dragHandler;
    Ref<Object> dragged;
    bool dragging = false;
};

struct Finger {
    Vec2 position;
    std::optional<Touch> touch;
    bool pressedThisFrame = false;
    Event<Vec2> onPressed;
};

Static<Finger> finger;

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Ref<Object>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsEnabled()) handlers.emplace_back(*handler, *component);
    }
    return handlers;
}

template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && HandlersOf<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Call(const Ref<Handler>& handler, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (handler) RunIsolated([&] { (*handler.*method)(event); });
}

// The handlers are gathered before the first is called, so one that is disabled by another during
// the loop still gets this event.
template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOf<Handler>(object)) Call(handler, method, event);
}

/// The front object at a point, unless it swallows taps.
Ref<Object> TargetAt(Vec2 position) {
    const auto hits = Pointer::HitTest(position);
    return !hits.empty() && hits.front().interactable ? hits.front().object : nullptr;
}

// Offers the drag to each handler from the hit object upwards until one wants it. If all refuse,
// the touch stays as it was, can still end in a click, and the next move beyond the threshold asks
// again.
void TryToStartDrag(PointerEvent event) {
    Touch& touch = *finger->touch;
    if (!touch.hit || !touch.hit->IsActive()) return;
    for (Ref<Object> object = touch.hit; object; object = object->Parent()) {
        for (const Ref<IDragHandler>& handler : HandlersOf<IDragHandler>(object)) {
            if (!handler->WantsDrag(event)) continue;
            touch.dragging = true;
            touch.dragHandler = handler;
            touch.dragged = event.dragged = object;
            touch.clickable = nullptr;
            // The dragged object takes over as the pressed one, so EndTouch sends it the final
            // release. A button inside a dragged list is released here and hears nothing more; if
            // the two are the same object, its release waits for the end.
            if (const auto pressed = std::exchange(touch.pressed, object); pressed != object) {
                Send(pressed, &IPressHandler::OnRelease, event);
            }
            return Call(handler, &IDragHandler::OnDragStart, event);
        }
    }
}

enum class Ending { Lifted, Cancelled };

void EndTouch(Ending ending) {
    if (!finger->touch) return;
    // Taken out first, so a handler that calls Cancel finds no touch and cannot end it twice.
    const Touch touch = *std::exchange(finger->touch, std::nullopt);
    const PointerEvent event{finger->position, {}, touch.pressPosition, touch.dragged};
    // Found before any handler runs, so a release that moves or hides objects does not change
    // where the drop or click lands. A cancelled touch has no target, and Send does nothing for a
    // null object.
    const Ref<Object> target = ending == Ending::Lifted ? TargetAt(event.position) : nullptr;

    Send(touch.pressed, &IPressHandler::OnRelease, event);
    if (touch.dragging) {
        Send(NearestWith<IDropHandler>(target), &IDropHandler::OnDrop, event);
        Call(touch.dragHandler, &IDragHandler::OnDragEnd, event);
    } else if (touch.clickable == NearestWith<IClickHandler>(target)) {
        Send(touch.clickable, &IClickHandler::OnClick, event);
    }
}

}  // namespace

std::vector<Pointer::Hit> Pointer::HitTest(Vec2 position) {
    std::vector<Hit> hits;
    Canvas::Walk(Canvas::Purpose::HitTest, [&](Widget& widget, const Surface& surface) {
        if (!widget.TakesTaps() || !surface.clip.Contains(position)) return;
        const Rect area = widget.TapArea();
        if (!surface.toWorld.Bounds(area).Contains(position)) return;
        // The bounds of a turned rectangle are larger than the rectangle itself, so the point is
        // tested again in the object's own points.
        if (!area.Contains(surface.toWorld.Inverse()(position))) return;
        // Several widgets of one object that are visited in a row give one hit, with the
        // interactable flag of the first.
        if (hits.empty() || hits.back().object != &widget.GetObject()) {
            hits.push_back({widget.GetObject(), surface.interactable});
        }
    });
    std::ranges::reverse(hits);
    return hits;
}

Vec2 Pointer::Position() {
    return finger->position;
}

bool Pointer::IsDown() {
    return finger->touch.has_value();
}

bool Pointer::WasPressedThisFrame() {
    return finger->pressedThisFrame;
}

Event<Vec2>& Pointer::OnPressed() {
    return finger->onPressed;
}

void Pointer::Press(Vec2 position) {
    Cancel();
    finger->position = position;
    finger->pressedThisFrame = true;
    finger->onPressed.Raise(position);

    // Tested after OnPressed is raised, so what its listeners change, such as closing a menu,
    // already counts for this press.
    const Ref<Object> hit = TargetAt(position);
    const Ref<Object> pressed = NearestWith<IPressHandler>(hit);
    finger->touch = Touch{position, hit, pressed, NearestWith<IClickHandler>(hit)};
    Send(pressed, &IPressHandler::OnPress, {position, {}, position, {}});
}

void Pointer::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(finger->position, position);
    const std::optional<Touch>& touch = finger->touch;
    if (!touch || delta == Vec2()) return;

    const Vec2 pressPosition = touch->pressPosition;
    if (!touch->dragging && (position - pressPosition).Length() >= Screen::Dpi() * DragThresholdInInches) {
        TryToStartDrag({position, delta, pressPosition, {}});
    }
    // Looked up again because a handler called at the drag's start may have ended the touch.
    // Without a drag the handler is null and Call does nothing.
    if (touch) Call(touch->dragHandler, &IDragHandler::OnDrag, {position, delta, pressPosition, touch->dragged});
}

void Pointer::Release(Vec2 position) {
    // Lets the last stretch of movement still start or continue a drag before the touch ends.
    Move(position);
    EndTouch(Ending::Lifted);
}

void Pointer::Wheel(Vec2 position, Vec2 notches) {
    Send(NearestWith<IWheelHandler>(TargetAt(position)), &IWheelHandler::OnWheel, {position, notches, position, {}});
}

void Pointer::Cancel() {
    EndTouch(Ending::Cancelled);
}

void Pointer::EndFrame() {
    finger->pressedThisFrame = false;
}

}  // namespace Platform
