#include "monetization/ads/banner_background.h"

#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/display/fix_scale_factor.h"
#include "monetization/ads/ad_controller.h"
#include "platform/scene/screen.h"
#include "session/norvik_adapter.h"

namespace Norvik::inline Ads {

void BannerBackground::OnEnabled() {
    NV_AdController::OnToggleActiveAds->Add(listening, [this](bool visible) { SetVisible(visible); });
    if (fixScaleFactor) fixScaleFactor->OnScaleFactorChanged.Add(listening, [this](float) { Refresh(); });
}

void BannerBackground::SetVisible(bool visible) {
    GetObject().Get<Image>()->SetEnabled(visible);
    txt->SetActive(visible);
    Refresh();
}

void BannerBackground::Refresh() {
    if (!txt->IsRunning()) return;
    const float pixels = Common::GetBannerExpectedHeightInPixels(NV_AdController::instance().smartBanners());
    const float scale = canvas->ScaleFactor();
    GetObject().SetSizeDelta({0, pixels / scale});
    txt->SetText(Format("Screen.dpi: {0}/{1}, H:{2} - W:{3} | SF:{4} || Res{5}/{6}:{7}:{8} ", DPIManager::dpi(),
                        Screen::Dpi(), Screen::Height(), Screen::Width(), scale,
                        NameOf(NorvikAdapter::screenResolutionVariant()), NameOf(Common::GetAppodealScreenVariant()),
                        pixels, pixels / scale));
}

}  // namespace Norvik::inline Ads
