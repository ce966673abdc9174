#pragma once

#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/view.h"
#include "ui/windows/dialog_window_base.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik::inline UI {

/// The toggle that brings one tab to the front.
class TabButton final : public Component {
public:
    void Init(OverlayTab& tab, ToggleGroup& toggleGroup, bool isDefault);
    void OnToggleValueChanged(bool active);

    Ref<Toggle> btn;
    Ref<LocalizedText> txt;

private:
    Ref<OverlayTab> associatedTab;
};

/// A dialog that shows some or all of its tabs, and closes when they all agree. Its template is `TabbedSheet`.
class OverlayTabbedSheetTemplate : public DialogWindowBase {
public:
    /// With the first tab active, and the title left as it is.
    void ShowAllTabs();
    /// That tab alone, under its own title.
    void Show(int tabIndex);
    /// `defaultIndex` is one of `tabIndexes`.
    void Show(const std::string& titleKey, std::vector<int> tabIndexes, int defaultIndex);
    void ActivateTab(int index);

    /// Does not raise `Closed`.
    void OnCloseClicked() override { HideIfTabsAgree(); }

    Ref<ToggleGroup> tabButtonsParent;
    Ref<Object> tabBar;  ///< What holds the row of buttons.
    View (*tabTemplate)(TabButton&) = nullptr;
    std::vector<Ref<OverlayTab>> tabs;

protected:
    void OnCreated() override;
    void Setup() override;
    void OnHidden() override;

private:
    OverlayTab& Tab(int index) const { return *tabs.at(static_cast<std::size_t>(index)); }
    void ShowTabs(std::vector<int> tabIndexes, int defaultIndex);
    void CreateTabButtons(int defaultIndex);
    void ClearTabButtons();
    Task<> HideIfTabsAgree();

    std::vector<Ref<TabButton>> tabButtons;
    std::vector<int> tabsShownIndexes;
};

}  // namespace Norvik::inline UI
