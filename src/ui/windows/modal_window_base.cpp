#include "ui/windows/modal_window_base.h"

#include <cmath>

#include "ui/layout/auto_layout_component_controller.h"

namespace Norvik::inline UI {

void NV_ModalWindowBase::OnCreated() {
    DialogWindowBase::OnCreated();
    if (buttonsPanel) buttonsPanelHeight = buttonsPanel->Along(1).min.value_or(buttonsPanelHeight);
    if (buttonsParent) buttonsParentPaddingBottom = buttonsParent->Padding().bottom;
}

void NV_ModalWindowBase::Setup() {
    UpdateButtonRow();
    SetupChildren();
}

void NV_ModalWindowBase::UpdateButtonRow() {
    const float bottom =
        std::nearbyint(std::max(buttonsParentPaddingBottom, UnsafeRimInPoints().bottom + BottomSafeMargin));
    if (buttonsParent) {
        Insets padding = buttonsParent->Padding();
        padding.bottom = bottom;
        buttonsParent->SetPadding(padding);
        buttonsParent->SetActive(!buttons.empty());
    }
    if (buttonsPanel) {
        buttonsPanel->SetMinHeight(buttons.empty() ? 0 : buttonsPanelHeight + bottom - buttonsParentPaddingBottom);
    }
}

Ref<NV_AutoLayoutComponentController> NV_ModalWindowBase::ControllerOf(const Ref<LayoutGroup>& group) {
    if (!group) return nullptr;
    return NV_AutoLayoutComponentController::AddAutoLayoutController(group->GetObject());
}

}  // namespace Norvik::inline UI
