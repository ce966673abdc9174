#pragma once

#include "platform/scene/tween.h"
#include "platform/widgets/controls/dropdown.h"

namespace Norvik::inline UI {

/// A dropdown whose frame grows to hold the open list. For as long, its parts are lifted into layers around the
/// list's, and so over the page and out of its masks.
class GrowingDropdown : public Dropdown {
public:
    static constexpr float ClosedHeight = 40;
    /// A finger's height, so that the first and the last option keep their whole area inside the list's mask.
    static constexpr float ItemHeight = 44;

    Ref<Object> border;
    Ref<Canvas> inner;
    Ref<Canvas> innerBorder;
    Ref<Canvas> label;
    Ref<Canvas> arrow;

protected:
    void OnCreated() override;
    void CreateList() override;
    DropdownItem& CreateItem(int index) override;
    void OnListPlaced(const Object& list, bool above) override;

    Tween ResizeBorder(float height);
    void Lift(bool lifted) const;

private:
    Tween resize;
};

/// Its parts drop back as soon as the list closes.
class NV_Dropdown final : public GrowingDropdown {
    void DestroyList() override;
};

/// Its parts stay lifted until the frame has shrunk.
class NV_DropdownOptimized final : public GrowingDropdown {
    void DestroyList() override;
};

}  // namespace Norvik::inline UI
