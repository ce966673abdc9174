#include "ui/windows/modal_window_popup.h"

#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_text.h"
#include "ui/style.h"

namespace Norvik::inline UI {

void NV_ModalWindowPopup::UpdateView() {
    constexpr float Margin = Space::L;
    const Insets rim = UnsafeRimInPoints();
    const bool atTop = popupType == NV_ModalWindowPopupType::TOP;
    const float fromTop = rim.top + static_cast<float>(yInDp);

    panel->SetAnchor(atTop ? Anchor::Top : Anchor::Center);
    panel->SetPivot(atTop ? Anchor::Top : Anchor::Center);
    panel->SetAnchoredPosition({0, atTop ? -fromTop : 0});

    const float keptFree = atTop ? fromTop + rim.bottom + Margin : 2 * (std::max(rim.top, rim.bottom) + Margin);
    LayoutElement& limits = panel->GetOrAdd<LayoutElement>();
    limits.SetMaxHeight(heightInPoints() - keptFree);
    limits.SetMaxWidth(widthInPoints() - 2 * Margin);
    btnClose->SetActive(showCloseButton);
}

void NV_ModalWindowPopup::ShowImage(bool visible) const {
    img->GetObject().Parent()->SetActive(visible);
}

void NV_ModalWindowPopup::PlaceTitleBelowImage() const {
    txtTitle->GetObject().Parent()->SetSiblingIndex(1);
}

}  // namespace Norvik::inline UI
