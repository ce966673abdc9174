#pragma once

#include "platform/widgets/pointer.h"

/// While it is enabled, lets the finger carry its object, and tells the `IDropableItem` there how that ended.
class DragAndDrop final : public Component, public IDragHandler {
public:
    bool IsDragging() const { return dragging; }

    void OnDragStart(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    Event<> beginDrag;
    Event<> endDrag;
    /// Set by the area that it is dropped on.
    bool dropSucceed = false;

private:
    void OnFrame() override;
    void SetDragging(bool value);

    bool dragging = false;
    /// From the finger to the object.
    Vec2 positionOfFinger;
};
