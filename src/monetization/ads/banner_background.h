#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Norvik {
class FixScaleFactor;
}

namespace Norvik::inline Ads {

/// `format` with, in this order: the DPI in use and the one reported, the screen's height and width, the scale factor,
/// the size classes of the assets and of the ads, and the banner's height in pixels and in points.
std::string ScreenMetrics(std::string_view format, float scaleFactor);

/// A developer's overlay on the banner area that prints the screen's metrics. `NV_AdController::OnToggleActiveAds`
/// shows and hides it.
class BannerBackground final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<FixScaleFactor> fixScaleFactor;
    Ref<Text> txt;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening.Reset(); }
    void OnFrame() override;

    void SetVisible(bool visible);
    void Refresh();

    Scope listening;
};

}  // namespace Norvik::inline Ads
