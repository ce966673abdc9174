#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Norvik {
class FixScaleFactor;
}

namespace Norvik::inline Ads {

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
    void OnFrame() override { Refresh(); }

    void SetVisible(bool visible);
    void Refresh();

    Scope listening;
};

}  // namespace Norvik::inline Ads
