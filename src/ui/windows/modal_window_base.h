#pragma once

#include "platform/widgets/layout_groups.h"
#include "ui/windows/dialog_window_base.h"

namespace Norvik::inline UI {

class NV_AutoLayoutComponentController;

/// A dialog with a row of action buttons at its bottom.
///
/// The layouts of the containers are `AlwaysLaidOut`: they follow every late change of their content, and nobody needs
/// to switch them.
class NV_ModalWindowBase : public DialogWindowBase {
public:
    /// The least gap between the buttons and the safe area's bottom edge.
    static constexpr float BottomSafeMargin = 4;

    Ref<NV_AutoLayoutComponentController> ButtonsParentAutoLayoutController() const {
        return ControllerOf(buttonsParent);
    }

    Ref<LayoutElement> buttonsPanel;  ///< Optional, as is the row in it.
    Ref<LayoutGroup> buttonsParent;
    std::vector<Ref<Button>> buttons;

protected:
    void OnCreated() override;
    void Setup() override;
    virtual void SetupChildren() {}

    /// Shows the row if there are `buttons`, clear of the screen's unsafe rim.
    void UpdateButtonRow();
    static Ref<NV_AutoLayoutComponentController> ControllerOf(const Ref<LayoutGroup>& group);

private:
    float buttonsParentPaddingBottom = 0;
    float buttonsPanelHeight = 98;
};

}  // namespace Norvik::inline UI
