/*
 * Animates a dropdown's frame around its list. Opening lifts the parts first and grows the frame
 * once the list has its place; closing shrinks it again, and the two final classes differ in when
 * they lower the parts.
 */
#include "ui/widgets/dropdown.h"

#include "foundation/colors/color_palette.h"
#include "ui/style.h"

namespace Norvik::inline UI {
namespace {

constexpr float ResizeSeconds = 0.1F;
constexpr float RoomAroundList = 44;

}  // namespace

void GrowingDropdown::OnCreated() {
    Dropdown::OnCreated();
    // The sorting orders set below are meant for the time that `Lift` lets the canvases override
    // sorting.
    border->SetHeight(ClosedHeight);
    inner->SetSortingOrder(20000);
    label->SetSortingOrder(25000);
    arrow->SetSortingOrder(25000);
    innerBorder->SetSortingOrder(ListSortingOrder + 1);
}

void GrowingDropdown::CreateList() {
    Lift(true);
    Dropdown::CreateList();
}

DropdownItem& GrowingDropdown::CreateItem(int index) {
    DropdownItem& item = Dropdown::CreateItem(index);
    const auto strength = index == Value() ? NV_ColorVariant::variant_100 : NV_ColorVariant::variant_60;
    item.label->SetColor(NV_ColorPalette::OfGame().GetColor(NV_Color::primary, strength));
    return item;
}

// The frame is pinned at the edge away from the list: at its bottom to grow upwards, at its top to
// grow downwards. A list 132 high makes it 132 + 44 = 176.
void GrowingDropdown::OnListPlaced(const Object& list, bool above) {
    const float edge = above ? 0 : 1;
    border->SetAnchors({0, edge}, {1, edge});
    border->SetPivot({0.5, edge});
    ResizeBorder(list.Height() + RoomAroundList);
}

Tween GrowingDropdown::ResizeBorder(float height) {
    // Otherwise a quick reopening would leave two tweens pulling at the same height.
    resize.Cancel();
    return resize = Tween::Size(border, {border->SizeDelta().x, height}, ResizeSeconds);
}

void GrowingDropdown::Lift(bool lifted) const {
    for (const auto& part : {inner, innerBorder, label, arrow}) part->SetOverridesSorting(lifted);
    if (const auto face = inner->GetObject().Get<Image>()) {
        face->SetShadow(lifted ? std::optional(Elevation::Raised) : std::nullopt);
    }
}

void NV_Dropdown::DestroyList() {
    ResizeBorder(ClosedHeight);
    Lift(false);
    Dropdown::DestroyList();
}

void NV_DropdownOptimized::DestroyList() {
    ResizeBorder(ClosedHeight).OnComplete(Guarded([this] { Lift(false); }));
    Dropdown::DestroyList();
}

}  // namespace Norvik::inline UI
