#pragma once

#include "platform/widgets/layout_groups.h"

namespace Norvik {

/// Keeps the cells of its object's grid, which share the grid's width, at a fixed ratio of height to width.
class GridLayoutAdaptCellSize final : public Component {
public:
    explicit GridLayoutAdaptCellSize(float widthHeightRatio = 1) : widthHeightRatio(widthHeightRatio) {}

    void AdaptCellSizes();

    float widthHeightRatio;

private:
    struct Cells {
        float width = 0;
        float ratio = 0;
        int count = 0;

        friend bool operator==(const Cells&, const Cells&) = default;
    };

    void OnLateFrame() override;
    Cells CurrentCells() const;

    Cells adapted;
};

}  // namespace Norvik
