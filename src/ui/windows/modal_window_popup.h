#pragma once

#include "ui/windows/modal_window_base.h"

inline namespace Platform {
class ScrollView;
}

namespace Norvik::inline UI {

class ImageAB;

enum class NV_ModalWindowPopupType { TOP, CENTER };

/// A panel as high as its content, near the top or in the centre of the screen. Its template is `Popup`.
class NV_ModalWindowPopup : public NV_ModalWindowBase {
public:
    /// Places the panel by its type, inside the safe area, and shows or hides the close button.
    void UpdateView();
    /// Shows or hides the room that `img` lies in.
    void ShowImage(bool visible) const;
    /// Moves the title into the content, right under the image.
    void PlaceTitleBelowImage() const;
    Ref<NV_AutoLayoutComponentController> VGroupAutoLayoutController() const { return ControllerOf(vGroup); }

    Event<> OnShownAction;

    NV_ModalWindowPopupType popupType = NV_ModalWindowPopupType::CENTER;
    int yInDp = 36;  ///< From the top of the safe area, for TOP.
    bool showCloseButton = true;
    Ref<Object> panel;
    Ref<ImageAB> img;
    Ref<LayoutGroup> vGroup;  ///< The column that holds the image and the content.

protected:
    void SetupChildren() override { UpdateView(); }
    void OnShown() override { OnShownAction.Raise(); }
};

/// A plain dialog around a scroll view.
class ScrollablePopup : public DialogWindowBase {
public:
    Ref<ScrollView> scrollView;

protected:
    void Setup() override {}
};

}  // namespace Norvik::inline UI
