#pragma once

#include "platform/widgets/layout.h"

namespace Norvik {

/// The column in a scroll view. It fills the view, and grows beyond it only when its children overflow.
class AutoSizedScrollViewContent final : public Component {
public:
    /// Ignores a splitter, and a child that it has already.
    void RegisterChild(Object& child);
    /// Whether the children overflow, so that there is something to scroll.
    bool ContentSizeFitterEnabled() const { return overflows; }

    /// Puts a splitter after each child that it has when it starts.
    bool splitChildrens = false;
    /// The splitters share the room that is left.
    bool flexibleSplit = false;
    float splitterPreferedHeight = 0;

private:
    void OnStart() override { StartRoutine(Arrange()); }
    Task<> Arrange();
    void SplitChildren();
    void Resize();

    std::vector<Ref<Object>> childrens;
    bool overflows = false;
};

}  // namespace Norvik
