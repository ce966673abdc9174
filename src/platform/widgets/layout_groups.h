#pragma once

#include <vector>

#include "platform/widgets/layout.h"

inline namespace Platform {

/// Sizes and places the active children of its object, inside a padding.
class LayoutGroup : public LayoutController {
public:
    LayoutGroup(Insets padding, float gap, Align align) : padding(padding), gap(gap), align(align) {}

    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { Relayout(padding, value); }
    /// Between neighbours; a negative one makes them overlap.
    float Gap() const { return gap; }
    void SetGap(float value) { Relayout(gap, value); }
    void SetAlign(Align value) { Relayout(align, value); }

protected:
    std::vector<Object*> Items() const;
    /// Where the room inside the padding starts, and how long it is.
    float RoomStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float Room(int axis) const { return GetObject().Size()[axis] - padding.Total()[axis]; }

    /// For an axis on which all items share the same room.
    Object::Extent MeasureAcross(int axis) const;
    void ArrangeAcross(int axis) const;

    Insets padding;
    float gap;
    Align align;
};

/// A row or a column. Flexible items share the room that the others leave; when there is too little, the others give
/// way, down to their least size.
class LinearLayout final : public LayoutGroup {
public:
    enum class Direction { Horizontal, Vertical };
    /// Where room that no item takes goes.
    enum class Justify { Start, Center, End, SpaceBetween, SpaceEvenly };

    LinearLayout(Direction direction, Insets padding, float gap, Align align, Justify justify)
        : LayoutGroup(padding, gap, align), mainAxis(static_cast<int>(direction)), justify(justify) {}

    void SetJustify(Justify value) { Relayout(justify, value); }

    std::optional<Object::Extent> Measure(int axis) override;
    void Arrange(int axis) override;

private:
    std::vector<float> Lengths(const std::vector<Object*>& items, float room) const;

    int mainAxis;
    Justify justify;
};

using Justify = LinearLayout::Justify;

/// Lays its items over each other, and is as large as the largest.
class StackLayout final : public LayoutGroup {
public:
    StackLayout(Insets padding, Align align) : LayoutGroup(padding, 0, align) {}

    std::optional<Object::Extent> Measure(int axis) override { return MeasureAcross(axis); }
    void Arrange(int axis) override { ArrangeAcross(axis); }
};

/// Rows of equally wide cells that share the whole width. Each row is as high as its tallest item.
class GridLayout final : public LayoutGroup {
public:
    /// With no column count it has as many as there is room for at `minCellWidth`.
    GridLayout(Insets padding, float gap, std::optional<int> columns, float minCellWidth)
        : LayoutGroup(padding, gap, Align::Stretch), columns(columns), minCellWidth(minCellWidth) {}

    void SetColumns(std::optional<int> value) { Relayout(columns, value); }
    float CellWidth() const;

    std::optional<Object::Extent> Measure(int axis) override;
    void Arrange(int axis) override;

private:
    std::size_t ColumnCount() const;
    std::vector<float> RowHeights(const std::vector<Object*>& items) const;

    std::optional<int> columns;
    float minCellWidth;
};

}  // namespace Platform
