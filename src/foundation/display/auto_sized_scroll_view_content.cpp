#include "foundation/display/auto_sized_scroll_view_content.h"

#include <algorithm>

namespace Norvik {
namespace {

constexpr auto SplitterName = "FlexibleSplit";
constexpr float SplitterFlex = 500;
constexpr int Vertical = 1;

}  // namespace

void AutoSizedScrollViewContent::RegisterChild(Object& child) {
    std::erase(childrens, Ref<Object>());
    if (child.Name() == SplitterName || std::ranges::count(childrens, Ref(child)) > 0) return;

    const auto place = [](const Ref<Object>& object) { return object->SiblingIndex(); };
    childrens.emplace(std::ranges::upper_bound(childrens, child.SiblingIndex(), {}, place), child);
}

Task<> AutoSizedScrollViewContent::Arrange() {
    for (const Ref<Object>& child : GetObject().Children()) RegisterChild(*child);
    if (splitChildrens) SplitChildren();
    co_await NextFrame();
    Resize();
}

void AutoSizedScrollViewContent::SplitChildren() {
    int index = 0;
    for (const Ref<Object>& child : childrens) {
        child->SetSiblingIndex(index++);

        Object& splitter = Object::Create(SplitterName, &GetObject());
        splitter.SetSiblingIndex(index++);
        auto& element = splitter.Add<LayoutElement>();
        element.SetMinHeight(0);
        element.SetPreferredHeight(splitterPreferedHeight);
        element.SetFlex(flexibleSplit ? SplitterFlex : 0);
    }
}

void AutoSizedScrollViewContent::Resize() {
    Object& content = GetObject();
    float needed = 0;
    for (const Ref<Object>& child : content.Children()) {
        if (Layout::IsInFlow(*child)) needed += Layout::Measure(*child, Vertical).preferred;
    }
    overflows = needed > content.Height();
    if (!overflows) return;

    // Hung from the top with no height of its own, the column takes that of its children.
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    content.SetPivot(Anchor::Top);
    content.layoutNotes.requested[Vertical].reset();
    content.GetOrAdd<SizeFitter>().SetEnabled(true);
    content.InvalidateLayout();
}

}  // namespace Norvik
