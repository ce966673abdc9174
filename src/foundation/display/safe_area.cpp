#include "foundation/display/safe_area.h"

#include "foundation/common/common.h"
#include "platform/scene/screen.h"

namespace Norvik {

void SafeAreaFollower::OnEnabled() {
    if (!fixScaleFactor) fixScaleFactor = GetObject().GetInParents<FixScaleFactor>();
    if (fixScaleFactor) {
        fixScaleFactor->OnScaleFactorChanged.Add(whileEnabled, [this](float factor) { UpdateView(factor); });
    }
}

void SafeAreaFill::UpdateView() {
    UpdateView(Common::GetParentCanvasScaleFactor(fixScaleFactor ? fixScaleFactor->GetObject() : GetObject()));
}

void SafeAreaFill::UpdateView(float scaleFactor) {
    if (!target) return;
    const float ratio = scaleFactor / Common::GetParentCanvasScaleFactor(*target);
    const float strip = (Screen::Height() - Screen::SafeArea().max.y) / scaleFactor;

    Object& filler = GetObject();
    filler.SetPivot(target->Pivot());
    filler.SetAnchors(target->AnchorMin(), target->AnchorMax());
    filler.SetAnchoredPosition({ratio * target->AnchoredPosition().x, 0});
    filler.SetSizeDelta({ratio * target->SizeDelta().x, strip + target->SizeDelta().y / ratio});
}

void NV_SizeDeltaRespectSafeArea::UpdateView() {
    if (fixScaleFactor) UpdateView(fixScaleFactor->canvasScaler().ScaleFactor());
}

void NV_SizeDeltaRespectSafeArea::UpdateView(float scaleFactor) {
    const Vec2 low = Screen::SafeArea().min / scaleFactor;
    const Vec2 high = (Screen::Size() - Screen::SafeArea().max) / scaleFactor;
    const auto lieAlong = [&bar = GetObject()](Vec2 from, Vec2 to, Vec2 sizeDelta) {
        bar.SetAnchors(from, to);
        bar.SetPivot((from + to) / 2);
        bar.SetSizeDelta(sizeDelta);
        bar.SetAnchoredPosition({});
    };

    using namespace Anchor;
    switch (alignment) {
        case BasicAlignment::Left: return lieAlong(BottomLeft, TopLeft, {size + low.x, 0});
        case BasicAlignment::Top: return lieAlong(TopLeft, TopRight, {0, size + high.y});
        case BasicAlignment::Right: return lieAlong(BottomRight, TopRight, {size + high.x, 0});
        case BasicAlignment::Bottom: return lieAlong(BottomLeft, BottomRight, {0, size + low.y});
    }
}

}  // namespace Norvik
