#pragma once

#include "platform/widgets/controls/scroll_axis.h"
#include "platform/widgets/widget.h"

inline namespace Platform {

/// The thin bar along the edge of a scroll view. It shows while the content moves, and then fades.
class ScrollIndicator final : public Widget {
public:
    explicit ScrollIndicator(int axis) : axis(axis) {}

    void Show(const ScrollAxis& motion);
    void Paint(Painter& painter) override;

private:
    void OnFrame() override;

    int axis;
    ScrollAxis shown;
    float secondsLeft = 0;
    float alpha = 0;
};

}  // namespace Platform
