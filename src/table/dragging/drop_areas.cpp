#include "table/dragging/drop_areas.h"

#include "table/dragging/drag_and_drop.h"

void DropPlayerCardsArea::OnDrop(const PointerEvent& event) {
    if (!event.dragged) return;
    if (const auto drag = event.dragged->Get<DragAndDrop>()) drag->dropSucceed = true;
}

void DropAreasHandler::OnCreated() {
    if (instance()) return GetObject().Destroy();
    *registered = this;
}

void DropAreasHandler::ItemIsDragged(bool on) {
    for (const auto& area : dropHandlers) area->SetAsRaycastTarget(on);
}
