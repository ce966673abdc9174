#pragma once

#include "platform/widgets/controls/dropdown.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/toggle.h"
#include "session/settings/option_row.h"

namespace Norvik {

class NV_OptionBoolGO final : public NV_OptionGO<bool> {
public:
    Ref<Toggle> toggle;

private:
    void SaveValue() override;
    void LoadCurrentValue() override;
};

/// Its option is an `NV_GameOptionScriptableInteger`, and the slider counts that option's steps.
class NV_OptionSliderGO final : public NV_OptionGO<int> {
public:
    Ref<Slider> slider;
    Ref<Text> txtValue;

private:
    void SaveValue() override;
    void LoadCurrentValue() override;
    void OnSliderMoved();

    float PositionOf(int value) const;
    int ChosenValue() const;

    int minValue = 0;
    int maxValue = 0;
    int step = 0;
};

/// Its option is also an `IGameOptionList`. A stored value that is not in the list selects nothing, and is kept.
class NV_OptionListGO final : public NV_OptionGO<std::string> {
public:
    Ref<Dropdown> dropDown;
    /// The room that the row adds for each entry after the first. A list that opens over the page needs none.
    float optionHeight = 0;

private:
    void SaveValue() override;
    void LoadCurrentValue() override;

    std::vector<std::string> innerOptions;
};

// Each row is named after its option, and its control "Switch", "Slider" or "List".
View OptionToggleView(NV_OptionBoolGO& row, const std::string& optionName);
View OptionSliderView(NV_OptionSliderGO& row, const std::string& optionName);
View OptionListView(NV_OptionListGO& row, const std::string& optionName);

}  // namespace Norvik
