#include "ui/windows/modal_window_bottom_sheet.h"

#include "foundation/common/common.h"
#include "foundation/display/scale_factor_manager.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/rounding.h"
#include "platform/scene/screen.h"

namespace Norvik::inline UI {
namespace {

constexpr float UsualHeight = 540;

float HeightOf(NV_ModalWindowBottomSheetType type, float screenHeight) {
    using enum NV_ModalWindowBottomSheetType;
    switch (type) {
        case TINY: return 360;
        case SMALL: return 412;
        case MEDIUM: return screenHeight >= 750 ? 640 : UsualHeight;
        case FULLSCREEN: return screenHeight - (screenHeight <= 780 ? 36.0F : 54.0F);
    }
    return UsualHeight;
}

}  // namespace

void NV_ModalWindowBottomSheet::Resize() {
    panel->SetHeight(std::min(HeightOf(bottomSheetType, heightInPoints()), heightInPoints()));
}

void NV_ModalWindowBottomSheet::SetupChildren() {
    btnClose->SetActive(showCloseButton);
    Resize();
}

float NV_BottomSheetMrec::PanelHeight() {
    const float screenHeight = Screen::Size().y / ScaleFactorManager::scaleFactor();
    return std::min(Height, screenHeight - Common::GetTopMenuHeightInPoints());
}

void NV_BottomSheetMrec::SetupChildren() {
    NV_ModalWindowBottomSheet::SetupChildren();
    panel->SetHeight(PanelHeight());
}

void NV_BottomSheetMrec::OnShown() {
    NV_ModalWindowBottomSheet::OnShown();
    TryToShowAds();
}

void NV_BottomSheetMrec::OnDisplayAds() {
    // The ad keeps its distance from the bottom edge, which is where a shorter panel leaves its place too.
    const float fromTop = heightInPoints() - Height + static_cast<float>(mrecYPosition);
    NV_AdController::instance().RequestMrec(RoundToInt(fromTop * PixelsPerPoint()), placement, GetObject());
}

void NV_BottomSheetMrec::OnHideAds() {
    NV_AdController::instance().HideMrec();
}

}  // namespace Norvik::inline UI
