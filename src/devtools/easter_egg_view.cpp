#include "devtools/easter_egg.h"
#include "ui/views/views.h"

namespace Norvik {

View EasterEggView(EasterEgg& egg) {
    constexpr float Width = 160;
    constexpr float IndicatorSize = 18;
    return Group(Icon("bug_report", IndicatorSize, Palette::Gold)
                     .Name("DebugIndicator")
                     .At(Anchor::Left)
                     .Layer(Layers::TopBar + 1)
                     .Bind(egg.parent))
        .Name("HiddenTapArea")
        .Size(Width, Frame::TopBar)
        .At(Anchor::Top)
        .Layer(Layers::HiddenTapArea)
        .Bind(egg.tapTarget);
}

}  // namespace Norvik
