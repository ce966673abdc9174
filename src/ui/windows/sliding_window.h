#pragma once

#include "ui/windows/modal_window_base.h"

namespace Norvik::inline Ads {
enum class MrecPlacement;
}

namespace Norvik::inline UI {

/// A strip under the top bar that the player pulls open. Collapsed, it leaves the screen usable and may have an ad
/// below it; expanded, it dims the screen. Its template is `SlidingPanel`.
class NV_SlidingWindow : public NV_ModalWindowBase {
public:
    bool expanded() const { return isExpanded; }
    /// Slides, and tells the listeners, even if the value is the same.
    void SetExpanded(bool value);
    void HideExpandButton() const;

    /// Collapses the panel; the window stays.
    void OnBlockerClicked() override { SetExpanded(false); }

    /// At the start and at the end of each slide, with `expanded`.
    Event<bool> OnViewChanged;
    Event<bool> OnExpandedComplete;

    int initialHeight = 30;
    int expandedHeight = 400;
    float slideDuration = 0.1F;
    bool showMrec = false;
    MrecPlacement placement{};

    Ref<Object> panel;
    Ref<LayoutGroup> vGroup;  ///< The column that holds the content.
    Ref<Button> btnExpand;
    Ref<Object> buttonShadow;
    Ref<Object> arrow;
    Ref<Object> topShadow;

protected:
    void SetupChildren() override;
    void OnShown() override { TryToShowAds(); }
    void OnBeforeHide() override { HideAds(); }
    void OnHidden() override { InitializeView(); }
    void OnDisplayAds() override;
    void OnHideAds() override;

private:
    void OnExpandClicked() { SetExpanded(!isExpanded); }
    void InitializeView();
    void UpdateView();
    void ShowState() const;
    void ShowMrec();
    /// Points from the top of the screen to the panel.
    float TopInset() const;
    /// The height for the present state, as far as the screen has room.
    float TargetHeight() const;

    bool isExpanded = false;
    Tween slide;
};

}  // namespace Norvik::inline UI
