#include "table/dragging/drag_and_drop.h"

#include "platform/core/console.h"
#include "platform/scene/tween.h"
#include "table/dragging/drop_areas.h"
#include "table/dragging/dropable_item.h"

namespace {

constexpr float StraightenSeconds = 0.1F;
/// The share of the way to the finger that the object covers in a second, at its present pace.
constexpr float Eagerness = 10;

}  // namespace

void DragAndDrop::OnDragStart(const PointerEvent& event) {
    Tween::CancelAll(*this);
    Tween::Rotate(*this, 0, StraightenSeconds);
    positionOfFinger = GetObject().Position() - event.pressPosition;
    dropSucceed = false;
    SetDragging(true);
    beginDrag.Raise();
    Console::Log("OnBeginDrag");
}

void DragAndDrop::OnFrame() {
    // Between drags the item stays where it was put, and waits for the next.
    if (!dragging) return SetWantsFrames(false);
    const float share = std::clamp(Time::Delta() * Eagerness, 0.0F, 1.0F);
    GetObject().SetPosition(Lerp(GetObject().Position(), Pointer::Position() + positionOfFinger, share));
}

void DragAndDrop::OnDragEnd(const PointerEvent&) {
    SetDragging(false);
    endDrag.Raise();
    // The turn may have ended under the finger.
    const Ref<IDropableItem> dropableItem = GetObject().Get<IDropableItem>();
    if (dropSucceed && IsEnabled()) {
        dropableItem->OnDropSucceed();
    } else {
        dropableItem->OnDropFailed();
    }
    Console::Log("OnEndDrag");
}

void DragAndDrop::SetDragging(bool value) {
    dragging = value;
    if (dragging) SetWantsFrames(true);
    if (const auto areas = DropAreasHandler::instance()) areas->ItemIsDragged(value);

    // Or the object would hide the areas under it from the finger.
    auto& myCanvasGroup = GetObject().GetOrAdd<AlphaGroup>();
    myCanvasGroup.SetInteractable(!value);
    myCanvasGroup.SetBlocksTouches(!value);
}
