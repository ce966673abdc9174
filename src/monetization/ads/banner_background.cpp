/*
 * Prints the screen's metrics over the banner area and gives that area the expected banner height.
 * The toggle of active ads switches image and text together; while the text is active, it is
 * refreshed on every frame and on each change of scale.
 */
#include "monetization/ads/banner_background.h"

#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/display/fix_scale_factor.h"
#include "monetization/ads/ad_controller.h"
#include "platform/scene/screen.h"
#include "session/norvik_adapter.h"

namespace Norvik::inline Ads {
namespace {

// The height expected for the current smart-banner setting, not one measured from a loaded ad.
float BannerPixels() {
    return Common::GetBannerExpectedHeightInPixels(NV_AdController::instance().smartBanners());
}

}  // namespace

std::string ScreenMetrics(std::string_view format, float scaleFactor) {
    return Format(format, DPIManager::dpi(), Screen::Dpi(), Screen::Height(), Screen::Width(), scaleFactor,
                  NorvikAdapter::screenResolutionVariant(), Common::GetAppodealScreenVariant(), BannerPixels(),
                  BannerPixels() / scaleFactor);
}

void BannerBackground::OnEnabled() {
    NV_AdController::OnToggleActiveAds->Add(listening, [this](bool visible) { SetVisible(visible); });
    if (fixScaleFactor) fixScaleFactor->OnScaleFactorChanged.Add(listening, [this](float) { Refresh(); });
    SetWantsFrames(true);
}

// Its text shows only while the ads are toggled on; hidden, it has nothing to refresh until they are.
void BannerBackground::OnFrame() {
    if (!txt->IsRunning()) return SetWantsFrames(false);
    Refresh();
}

void BannerBackground::SetVisible(bool visible) {
    GetObject().Get<Image>()->SetEnabled(visible);
    txt->SetActive(visible);
    // Needed when hiding too: the next `OnFrame` finds the text inactive and turns the frames off
    // again.
    SetWantsFrames(true);
    Refresh();
}

void BannerBackground::Refresh() {
    if (!txt->IsRunning()) return;
    const float scale = canvas->ScaleFactor();
    // Pixels become canvas units: 150 pixels at a scale of 3 give a height of 50.
    GetObject().SetSizeDelta({0, BannerPixels() / scale});
    txt->SetText(ScreenMetrics("Screen.dpi: {0}/{1}, H:{2} - W:{3} | SF:{4} || Res{5}/{6}:{7}:{8} ", scale));
}

}  // namespace Norvik::inline Ads
