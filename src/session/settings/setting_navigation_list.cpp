#include "session/settings/setting_navigation_list.h"

#include "platform/scene/object.h"
#include "session/settings/position_in.h"

namespace Norvik {

void SettingNavigationList::SetupList(std::vector<std::string> items, std::string currentItem) {
    list = std::move(items);
    defaultItem = std::move(currentItem);
}

void SettingNavigationList::Init() {
    btnPrevious->onClick.Replace(*this, [this] { SetItemIndex(chosenIndex.value_or(-1) - 1); });
    btnNext->onClick.Replace(*this, [this] { SetItemIndex(chosenIndex.value_or(-1) + 1); });

    const bool hasChoice = ItemCount() > 1;
    SetActive(hasChoice);
    if (!hasChoice || chosenIndex) return;
    if (const auto position = PositionIn(list, defaultItem)) SetItemIndex(*position);
}

void SettingNavigationList::SetItemIndex(int index) {
    if (index < 0 || index >= ItemCount() || index == chosenIndex) return;
    chosenIndex = index;
    GoToItem(index);
}

void SettingNavigationList::GoToItem(int index) {
    OnListItemChanged(index);
    btnPrevious->SetInteractable(index > 0);
    btnNext->SetInteractable(index < ItemCount() - 1);
}

}  // namespace Norvik
