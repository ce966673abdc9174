#include "foundation/display/grid_layout_adapt_cell_size.h"

#include "platform/core/console.h"

namespace Norvik {

void GridLayoutAdaptCellSize::AdaptCellSizes() {
    Console::Log("Adapting cell sizes");
    adapted = CurrentCells();
    for (const Ref<Object>& cell : GetObject().Children()) {
        cell->GetOrAdd<LayoutElement>().SetPreferredHeight(adapted.width * adapted.ratio);
    }
}

void GridLayoutAdaptCellSize::OnLateFrame() {
    if (CurrentCells() != adapted) AdaptCellSizes();
}

GridLayoutAdaptCellSize::Cells GridLayoutAdaptCellSize::CurrentCells() const {
    return {GetObject().Get<GridLayout>()->CellWidth(), widthHeightRatio, GetObject().ChildCount()};
}

}  // namespace Norvik
