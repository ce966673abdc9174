#pragma once

#include "foundation/services/singleton_component.h"
#include "platform/widgets/canvas.h"

namespace Norvik::inline Ads {

/// Fills the scene's MREC slot while no ad of the mediation does. `y` is in pixels from the top of the screen.
class NV_LocalMREC final : public SoftSingletonComponent<NV_LocalMREC> {
public:
    /// A cross-promotion if those are configured to stand in, or else the static image.
    void Show(int x, int y);
    void ShowCrossPromotion(int x, int y);
    void ShowStatic(int x, int y);
    void Hide();

    Ref<Canvas> canvas;
    Ref<Object> imgMrec;

private:
    void OnDestroyed() override { Hide(); }
    void RefreshMrecPosition(int x, int y);
    void FixDimensions();

    Vec2 mrecPosition;
};

}  // namespace Norvik::inline Ads
