#pragma once

#include "platform/widgets/button.h"
#include "session/settings/general_setting.h"

namespace Norvik {

/// Steps through a list with a previous and a next button. It hides itself when there is nothing to choose between.
class SettingNavigationList : public IGeneralSetting {
public:
    void SetupList(std::vector<std::string> items, std::string currentItem);
    void Init() override;

    /// Empty until an item is chosen.
    std::optional<int> itemIndex() const { return chosenIndex; }
    /// Ignores an index outside the list.
    void SetItemIndex(int index);

    Ref<Button> btnPrevious;
    Ref<Button> btnNext;

protected:
    virtual void OnListItemChanged(int index) = 0;

    int ItemCount() const { return static_cast<int>(list.size()); }
    const std::string& ItemAt(int index) const { return list.at(static_cast<std::size_t>(index)); }

private:
    void GoToItem(int index);

    std::vector<std::string> list;
    std::string defaultItem;
    std::optional<int> chosenIndex;
};

}  // namespace Norvik
