#include "ui/windows/overlay_tabbed_sheet_template.h"

#include <numeric>

#include "ui/localization/localized_text.h"

namespace Norvik::inline UI {

void TabButton::Init(OverlayTab& tab, ToggleGroup& toggleGroup, bool isDefault) {
    associatedTab = tab;
    btn->SetGroup(toggleGroup);
    txt->Set(tab.titleKey);
    btn->onChanged.Replace(*this, &TabButton::OnToggleValueChanged);
    btn->SetOn(isDefault);
}

void TabButton::OnToggleValueChanged(bool active) {
    if (active) associatedTab->Activate();
}

void OverlayTabbedSheetTemplate::ShowAllTabs() {
    std::vector<int> all(tabs.size());
    std::iota(all.begin(), all.end(), 0);
    ShowTabs(std::move(all), 0);
}

void OverlayTabbedSheetTemplate::Show(int tabIndex) {
    Show(Tab(tabIndex).titleKey, {tabIndex}, tabIndex);
}

void OverlayTabbedSheetTemplate::Show(const std::string& titleKey, std::vector<int> tabIndexes, int defaultIndex) {
    txtTitle->Set(titleKey);
    ShowTabs(std::move(tabIndexes), defaultIndex);
}

void OverlayTabbedSheetTemplate::ActivateTab(int index) {
    for (const int shownIndex : tabsShownIndexes) {
        OverlayTab& tab = Tab(shownIndex);
        tab.SetActive(shownIndex == index);
        shownIndex == index ? tab.OnActivate() : tab.OnDeactivate();
    }
}

void OverlayTabbedSheetTemplate::OnCreated() {
    for (int i = 0; i < std::ssize(tabs); ++i) Tab(i).OnAwake(*this, i);
    DialogWindowBase::OnCreated();
}

void OverlayTabbedSheetTemplate::Setup() {
    for (const auto& tab : tabs) tab->OnSheetStart();
}

void OverlayTabbedSheetTemplate::OnHidden() {
    for (const int index : tabsShownIndexes) {
        Tab(index).SetActive(false);
        Tab(index).OnHidden();
    }
    ClearTabButtons();
}

void OverlayTabbedSheetTemplate::ShowTabs(std::vector<int> tabIndexes, int defaultIndex) {
    // First, or the end of that hide would take the new tabs away.
    if (animatingHiding()) FinishHide();
    if (IsOpen()) {
        for (const int index : tabsShownIndexes) Tab(index).SetActive(false);
    }

    tabsShownIndexes = std::move(tabIndexes);
    for (const int index : tabsShownIndexes) Tab(index).OnShow();
    tabBar->SetActive(tabsShownIndexes.size() > 1);
    CreateTabButtons(defaultIndex);
    ActivateTab(defaultIndex);
    DialogWindowBase::Show();
}

void OverlayTabbedSheetTemplate::CreateTabButtons(int defaultIndex) {
    ClearTabButtons();
    for (const int index : tabsShownIndexes) {
        TabButton& button = *tabButtons.emplace_back(Spawn(tabButtonsParent->GetObject(), tabTemplate));
        button.GetObject().SetName("Tab" + std::to_string(index));
        button.Init(Tab(index), *tabButtonsParent, index == defaultIndex);
    }
}

void OverlayTabbedSheetTemplate::ClearTabButtons() {
    for (const auto& button : std::exchange(tabButtons, {})) button->GetObject().DestroyNow();
}

Task<> OverlayTabbedSheetTemplate::HideIfTabsAgree() {
    for (const int index : std::vector(tabsShownIndexes)) {
        if (!co_await Tab(index).CanHide()) co_return;
    }
    Hide();
}

}  // namespace Norvik::inline UI
