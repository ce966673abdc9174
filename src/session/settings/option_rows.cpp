#include "session/settings/option_rows.h"

#include "foundation/options/game_option_scriptable.h"
#include "platform/core/rounding.h"
#include "session/settings/position_in.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {

void NV_OptionBoolGO::SaveValue() {
    gameOption->SaveValue(toggle->IsOn());
}

void NV_OptionBoolGO::LoadCurrentValue() {
    toggle->onChanged.Remove(*this);
    toggle->SetOn(gameOption->LoadValue());
    toggle->onChanged.Add(*this, &NV_OptionBoolGO::OnValueChanged);
}

void NV_OptionSliderGO::SaveValue() {
    gameOption->SaveValue(ChosenValue());
}

void NV_OptionSliderGO::LoadCurrentValue() {
    const auto& asset = dynamic_cast<NV_GameOptionScriptableInteger&>(*gameOption);
    minValue = asset.minValue;
    maxValue = asset.maxValue;
    step = asset.step;

    slider->onChanged.Remove(*this);
    slider->SetWholeNumbers(true);
    slider->SetRange(0, PositionOf(maxValue));
    slider->SetValue(PositionOf(gameOption->LoadValue()));
    slider->onChanged.Add(*this, &NV_OptionSliderGO::OnSliderMoved);
    txtValue->SetText(ChosenValue());
}

void NV_OptionSliderGO::OnSliderMoved() {
    txtValue->SetText(ChosenValue());
    OnValueChanged();
}

float NV_OptionSliderGO::PositionOf(int value) const {
    const int wholeSteps = step == 0 ? 0 : (value - minValue) / step;
    return static_cast<float>(wholeSteps);
}

int NV_OptionSliderGO::ChosenValue() const {
    return minValue + step * RoundToInt(slider->Value());
}

void NV_OptionListGO::SaveValue() {
    if (const auto index = dropDown->Value()) gameOption->SaveValue(innerOptions.at(static_cast<std::size_t>(*index)));
}

void NV_OptionListGO::LoadCurrentValue() {
    innerOptions = dynamic_cast<IGameOptionList&>(*gameOption).GetListOptions();
    std::vector<std::string> labels;
    for (const std::string& entry : innerOptions) {
        labels.push_back(NV_LocalizationController::GetString("GM_GameOptions_" + gameOption->GetName() + "_" + entry));
    }

    dropDown->onChanged.Remove(*this);
    dropDown->SetOptions(std::move(labels));
    dropDown->SetValue(PositionIn(innerOptions, gameOption->LoadValue()));
    dropDown->onChanged.Add(*this, &NV_OptionListGO::OnValueChanged);
    SetHeight(layoutHeight + optionHeight * static_cast<float>(std::ssize(innerOptions) - 1));
}

}  // namespace Norvik
