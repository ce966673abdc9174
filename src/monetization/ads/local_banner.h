#pragma once

#include "foundation/services/singleton_component.h"

namespace Norvik {
class FixScaleFactor;
}

namespace Norvik::inline Ads {

/// The strip behind the banner, as high as a banner is expected to be.
class NV_LocalBannerFooter final : public Component {
public:
    void FixDimensions();

    Ref<FixScaleFactor> canvas;
    Ref<Object> backImage;

private:
    void OnStart() override { FixDimensions(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Fills the scene's banner slot while no ad of the mediation does.
class NV_LocalBanner final : public SoftSingletonComponent<NV_LocalBanner> {
public:
    /// A cross-promotion if those are configured to stand in, or else the static image.
    void Show();
    void ShowCrossPromotion();
    void ShowStatic();
    /// Leaves the strip as it is.
    void Hide();

    void SetBannerBackgroundVisible(bool visible) { bannerFooter->SetActive(visible); }
    void FixDimensions() { bannerFooter->FixDimensions(); }

    Ref<NV_LocalBannerFooter> bannerFooter;
    Ref<Object> localImage;

private:
    /// The promotion's controller outlasts the scene, but the slot does not.
    void OnDestroyed() override { Hide(); }
};

}  // namespace Norvik::inline Ads
