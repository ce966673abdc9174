#pragma once

#include "ui/windows/modal_window_base.h"

namespace Norvik::inline Ads {
enum class MrecPlacement;
}

namespace Norvik::inline UI {

enum class NV_ModalWindowBottomSheetType { TINY, SMALL, MEDIUM, FULLSCREEN };

/// A sheet of fixed height at the bottom of the screen. Its template is `Sheet`.
class NV_ModalWindowBottomSheet : public NV_ModalWindowBase {
public:
    /// Gives the panel the height of its type, or the screen's if that is less.
    void Resize();
    Ref<NV_AutoLayoutComponentController> InnerVGroupAutoLayoutController() const { return ControllerOf(innerVGroup); }

    Event<> OnShownAction;

    Ref<Object> panel;
    Ref<LayoutGroup> innerVGroup;  ///< The column that holds the content.
    NV_ModalWindowBottomSheetType bottomSheetType = NV_ModalWindowBottomSheetType::MEDIUM;
    bool showCloseButton = true;

protected:
    void SetupChildren() override;
    void OnShown() override { OnShownAction.Raise(); }
};

/// A sheet that shows a medium-rectangle ad while it is the top window.
class NV_BottomSheetMrec : public NV_ModalWindowBottomSheet {
public:
    static constexpr float Height = 540;
    /// `Height`, unless the screen is too short to keep the top bar's title in view above it, as a tablet's is.
    static float PanelHeight();

    MrecPlacement placement{};
    int mrecYPosition = 0;  ///< Points from the panel's top edge to the ad's.

protected:
    void SetupChildren() override;
    void OnShown() override;
    void OnBeforeHide() override { HideAds(); }
    void OnDisplayAds() override;
    void OnHideAds() override;
};

/// A sheet that a tap on its backdrop does not close.
class GM_ModalWindowBottomSheetIgnoreBlockerEvent : public NV_ModalWindowBottomSheet {
public:
    void OnBlockerClicked() override {}
};

struct SheetReference {
    Ref<LayoutGroup> contentVGroup;
};

}  // namespace Norvik::inline UI
