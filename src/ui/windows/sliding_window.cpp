#include "ui/windows/sliding_window.h"

#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/enum_names.h"
#include "platform/core/rounding.h"
#include "player/user_data.h"
#include "ui/style.h"

namespace Norvik::inline UI {

void NV_SlidingWindow::SetExpanded(bool value) {
    isExpanded = value;
    UpdateView();
}

void NV_SlidingWindow::HideExpandButton() const {
    btnExpand->SetActive(false);
    buttonShadow->SetActive(false);
}

void NV_SlidingWindow::SetupChildren() {
    btnExpand->onClick.Add(*this, &NV_SlidingWindow::OnExpandClicked);
    InitializeView();
}

void NV_SlidingWindow::OnDisplayAds() {
    if (showMrec && !isExpanded) ShowMrec();
}

void NV_SlidingWindow::OnHideAds() {
    if (showMrec && NV_AdController::instanceNotNull()) NV_AdController::instance().HideMrec();
}

void NV_SlidingWindow::InitializeView() {
    if (initialHeight == expandedHeight) HideExpandButton();
    isExpanded = false;
    slide.Cancel();
    panel->SetHeight(TargetHeight());
    ShowState();
}

void NV_SlidingWindow::UpdateView() {
    slide.Cancel();
    slide = Tween::Value(panel, panel->Height(), TargetHeight(), slideDuration,
                         [this](float height) { panel->SetHeight(height); })
                .Eased(Ease::OutQuad)
                .OnComplete(Guarded([this] { OnExpandedComplete.Raise(isExpanded); }));
    ShowState();
    if (showMrec) isExpanded ? HideAds() : TryToShowAds();
    OnViewChanged.Raise(isExpanded);

    const auto& [type, customName] = screenDefinition;
    const std::string screen = customName.empty() ? NameOf(type) : customName;
    UserData::userStats().RegisterScreenDisplay(isExpanded ? screen + "_expanded" : screen);
}

void NV_SlidingWindow::ShowState() const {
    if (blocker) blocker->SetActive(isExpanded);
    arrow->SetRotation(isExpanded ? 180 : 0);
    topShadow->SetActive(isExpanded);
}

void NV_SlidingWindow::ShowMrec() {
    constexpr float MrecHeightInDp = 250;
    const float panelBottom = TopInset() + static_cast<float>(initialHeight);
    const float free = heightInPoints() - panelBottom;
    const float mrec = MrecHeightInDp * DPIManager::DPI_Ratio() / PixelsPerPoint();
    const int y = RoundToInt((panelBottom + (free - mrec) / 2) * PixelsPerPoint());
    NV_AdController::instance().RequestMrec(y, placement, GetObject());
}

float NV_SlidingWindow::TopInset() const {
    return Common::GetTopMenuHeightInPoints() + UnsafeRimInPoints().top;
}

float NV_SlidingWindow::TargetHeight() const {
    const float room = heightInPoints() - Frame::TopBar - UnsafeRimInPoints().Total().y - Space::XXL;
    return std::min(static_cast<float>(isExpanded ? expandedHeight : initialHeight), room);
}

}  // namespace Norvik::inline UI
