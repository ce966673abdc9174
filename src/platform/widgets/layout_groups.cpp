/*
 * Groups measure and place the children that are in flow. Across its main axis a linear layout
 * gives each item the whole room; along it, Lengths settles the sizes and Arrange spreads what is
 * spare. A grid derives its column count from its own width, so its heights, both measured and
 * arranged, count on the width pass having come first. Item sizes come from Layout::Measure, so
 * wishes and requested sizes are already in them.
 */
#include "platform/widgets/layout_groups.h"

#include <numeric>

inline namespace Platform {
namespace {

using Extent = Object::Extent;

float FlexOf(const Object& item) {
    const LayoutElement* element = Layout::ElementOf(item);
    return element ? element->Flex() : 0;
}

float Limited(const Object& item, int axis, float length) {
    const LayoutElement* element = Layout::ElementOf(item);
    return element ? std::min(length, element->Along(axis).max.value_or(length)) : length;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0F);
}

float Gaps(std::size_t items, float gap) {
    return items > 1 ? gap * static_cast<float>(items - 1) : 0;
}

/// An item that cannot stretch, for its requested or its greatest size, is centred instead.
void PlaceInRoom(Object& item, int axis, float start, float room, Align align) {
    if (const LayoutElement* element = Layout::ElementOf(item)) align = element->Alignment().value_or(align);
    const Extent extent = Layout::Measure(item, axis);
    const bool stretches = align == Align::Stretch && !item.layoutNotes.requested[axis];
    // Without stretching, an item takes its preferred size, cut to the room but never below its
    // minimum. In a room of 100, one of 60 to 140 gets 100, while one of 120 to 140 gets 120 and
    // reaches beyond the room.
    const float length = stretches ? Limited(item, axis, room) : std::max(std::min(extent.preferred, room), extent.min);
    const float share = align == Align::Start ? 0.0F : align == Align::End ? 1.0F : 0.5F;
    item.Place(axis, start + (room - length) * share, length);
}

}  // namespace

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items;
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        if (Object& child = GetObject().Child(i); Layout::IsInFlow(child)) items.push_back(&child);
    }
    return items;
}

Extent LayoutGroup::MeasureAcross(int axis) const {
    Extent largest;
    for (Object* item : Items()) {
        const Extent extent = Layout::Measure(*item, axis);
        largest = {std::max(largest.min, extent.min), std::max(largest.preferred, extent.preferred)};
    }
    return {largest.min + padding.Total()[axis], largest.preferred + padding.Total()[axis]};
}

void LayoutGroup::ArrangeAcross(int axis) const {
    for (Object* item : Items()) PlaceInRoom(*item, axis, RoomStart(axis), Room(axis), align);
}

std::optional<Extent> LinearLayout::Measure(int axis) {
    if (axis != mainAxis) return MeasureAcross(axis);
    const std::vector<Object*> items = Items();
    const float between = padding.Total()[axis] + Gaps(items.size(), gap);
    Extent total{between, between};
    for (Object* item : items) {
        const Extent extent = Layout::Measure(*item, axis);
        total = {total.min + extent.min, total.preferred + extent.preferred};
    }
    return total;
}

void LinearLayout::Arrange(int axis) {
    if (axis != mainAxis) return ArrangeAcross(axis);
    const std::vector<Object*> items = Items();
    const float room = Room(axis) - Gaps(items.size(), gap);
    const std::vector<float> lengths = Lengths(items, room);
    const float spare = room - Sum(lengths);
    const auto count = static_cast<float>(items.size());

    float position = RoomStart(axis);
    float spacing = 0;
    // With three items and 60 to spare, SpaceBetween adds 30 to each of the two gaps, and
    // SpaceEvenly puts 15 before, between and after them.
    switch (justify) {
        case Justify::Start: break;
        case Justify::Center: position += spare / 2; break;
        case Justify::End: position += spare; break;
        case Justify::SpaceBetween: spacing = count > 1 ? spare / (count - 1) : 0; break;
        case Justify::SpaceEvenly:
            spacing = spare / (count + 1);
            position += spacing;
            break;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Place(axis, position, lengths[i]);
        position += lengths[i] + gap + spacing;
    }
}

std::vector<float> LinearLayout::Lengths(const std::vector<Object*>& items, float room) const {
    std::vector<float> lengths;
    std::vector<float> give;
    std::vector<float> flex;
    for (Object* item : items) {
        const Extent extent = Layout::Measure(*item, mainAxis);
        flex.push_back(FlexOf(*item));
        // A flexible item starts from its minimum, so its preferred size takes nothing from the
        // others and it has nothing to give when room is short.
        lengths.push_back(flex.back() > 0 ? extent.min : extent.preferred);
        give.push_back(lengths.back() - extent.min);
    }

    if (const float lack = Sum(lengths) - room; lack > 0) {
        // Items shrink in proportion to what they have above their minimum. Lengths of 100 and 80
        // with minimums of 40 and 60 can give 60 and 20; lacking 40, each gives half and both end
        // at 70. If the lack is as large as all they can give, or larger, they stop at their
        // minimums, which also avoids dividing by zero.
        const float fraction = lack < Sum(give) ? lack / Sum(give) : 1;
        for (std::size_t i = 0; i < items.size(); ++i) lengths[i] -= give[i] * fraction;
        return lengths;
    }

    // An item whose share breaks its limits takes the limit, and the rest is shared anew.
    for (bool settled = false; !settled && Sum(flex) > 0;) {
        float shared = room;
        // Items without flex keep their length, and so do those whose flex was set to 0 in an
        // earlier round.
        for (std::size_t i = 0; i < items.size(); ++i) shared -= flex[i] > 0 ? 0 : lengths[i];
        const float unit = shared / Sum(flex);
        settled = true;
        for (std::size_t i = 0; settled && i < items.size(); ++i) {
            if (flex[i] <= 0) continue;
            const float share = unit * flex[i];
            lengths[i] = std::max(Limited(*items[i], mainAxis, share), Layout::Measure(*items[i], mainAxis).min);
            // A limited item leaves the sharing and ends the round, so there are at most as many
            // rounds as flexible items. With a room of 300, two equal items and a maximum of 50 on
            // the first, the shares of 150 become 50 and, in the next round, 250.
            settled = lengths[i] == share;
            if (!settled) flex[i] = 0;
        }
    }
    return lengths;
}

std::optional<Extent> GridLayout::Measure(int axis) {
    if (axis == 1) {
        const std::vector<float> heights = RowHeights(Items());
        const float height = padding.Total().y + Sum(heights) + Gaps(heights.size(), gap);
        return Extent{height, height};
    }
    const auto count = static_cast<std::size_t>(columns.value_or(1));
    // MeasureAcross includes the padding, which is taken off here because it counts once for the
    // grid and not for each cell. Without a fixed column count the grid asks for the width of one
    // column.
    const float cell = std::max(MeasureAcross(0).preferred - padding.Total().x, minCellWidth);
    const float between = padding.Total().x + Gaps(count, gap);
    return Extent{between, between + cell * static_cast<float>(count)};
}

float GridLayout::CellWidth() const {
    const std::size_t count = ColumnCount();
    return (Room(0) - Gaps(count, gap)) / static_cast<float>(count);
}

void GridLayout::Arrange(int axis) {
    const std::vector<Object*> items = Items();
    const std::size_t count = ColumnCount();
    if (axis == 0) {
        const float cell = CellWidth();
        for (std::size_t i = 0; i < items.size(); ++i) {
            PlaceInRoom(*items[i], 0, RoomStart(0) + (cell + gap) * static_cast<float>(i % count), cell, align);
        }
        return;
    }
    const std::vector<float> heights = RowHeights(items);
    float top = RoomStart(1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item of each later row moves the top down by the height of the row just
        // finished. With three columns, item 3 adds the height of row 0 and a gap.
        if (i > 0 && i % count == 0) top += heights[i / count - 1] + gap;
        PlaceInRoom(*items[i], 1, top, heights[i / count], align);
    }
}

std::size_t GridLayout::ColumnCount() const {
    // One gap is added to the room because the last column has none after it: a room of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110, three columns. The divisor is kept at 1 or
    // more, so zero sizes do not divide by zero.
    const int fitting = static_cast<int>((Room(0) + gap) / std::max(minCellWidth + gap, 1.0F));
    return static_cast<std::size_t>(std::max(columns.value_or(fitting), 1));
}

std::vector<float> GridLayout::RowHeights(const std::vector<Object*>& items) const {
    const std::size_t count = ColumnCount();
    // Rounded up, so that a last row only partly filled counts: seven items in three columns make
    // three rows, and no items make none.
    std::vector<float> heights((items.size() + count - 1) / count);
    for (std::size_t i = 0; i < items.size(); ++i) {
        heights[i / count] = std::max(heights[i / count], Layout::Measure(*items[i], 1).preferred);
    }
    return heights;
}

}  // namespace Platform
