#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/widgets/widget.h"

inline namespace Platform {

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last event; for the wheel, its notches, upwards positive.
    Vec2 pressPosition;
    Ref<Object> dragged;
};

// A component gets pointer events by deriving from these. An event goes to the enabled handlers of the nearest object
// that has one, from the object that was hit upwards.

struct IPressHandler {
    virtual ~IPressHandler() = default;
    virtual void OnPress(const PointerEvent&) {}
    /// Reaches the pressed object, and the dragged one too. The pressed one is released as soon as another is dragged.
    virtual void OnRelease(const PointerEvent&) {}
};

struct IClickHandler {
    virtual ~IClickHandler() = default;
    /// Pressed and released on this object, with no drag between.
    virtual void OnClick(const PointerEvent&) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// Asked once the finger has moved far enough; a refusal offers the drag to the objects above.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After the release and the drop. It follows every start, even if the handler was disabled meanwhile.
    virtual void OnDragEnd(const PointerEvent&) {}
};

struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// The one finger on the screen.
class Pointer {
public:
    struct Hit {
        Ref<Object> object;
        bool interactable = true;
    };

    /// The objects that take taps at a point, the front one first.
    static std::vector<Hit> HitTest(Vec2 position);

    static Vec2 Position();
    static bool IsDown();
    static bool WasPressedThisFrame();
    /// For every press, whatever it hits, before the handlers.
    static Event<Vec2>& OnPressed();

    // For the host, between frames
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release(Vec2 position);
    static void Wheel(Vec2 position, Vec2 notches);
    /// Ends the touch with no click and no drop.
    static void Cancel();

private:
    friend class Stage;
    static void EndFrame();
};

}  // namespace Platform
