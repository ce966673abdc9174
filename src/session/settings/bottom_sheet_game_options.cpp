#include "session/settings/bottom_sheet_game_options.h"

#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "session/norvik_adapter.h"
#include "session/settings/option_rows.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/views/views.h"

namespace Norvik {

NV_BottomSheetGameOptions& NV_BottomSheetGameOptions::Prompt(const LocalizationKeyGroup& titleKey,
                                                             const NV_GameOptionsScriptable* options,
                                                             OptionNameCallback onChanged) {
    gameOptions = options;
    OnGameOptionChanged = std::move(onChanged);
    savingOptions = false;
    bottomSheet->SetTitle(titleKey);
    CreateOptions();
    bottomSheet->Show();
    bottomSheet->Closed.Replace(*this, &NV_BottomSheetGameOptions::OnSaveClicked);
    return *this;
}

void NV_BottomSheetGameOptions::CreateOptions() {
    if (!gameOptions) return;
    for (const auto& asset : gameOptions->items) {
        if (auto* flag = dynamic_cast<NV_GameOptionScriptableBool*>(asset.get())) {
            CreateOptionToggle(*flag);
        } else if (auto* number = dynamic_cast<NV_GameOptionScriptableInteger*>(asset.get())) {
            CreateOptionSlider(*number);
        } else if (auto* list = dynamic_cast<NV_GameOptionScriptableList*>(asset.get())) {
            CreateOptionList(*list);
        }
    }
}

template <class Row>
Row& NV_BottomSheetGameOptions::AddRow(View (*rowTemplate)(Row&, const std::string&), const std::string& optionName) {
    const Ref<Row> row = Spawn(optionsParent, rowTemplate, optionName);
    saveableOptions.emplace_back(row);
    return *row;
}

NV_BottomSheetGameOptions& NV_BottomSheetGameOptions::CreateOptionToggle(NV_GameOptionScriptableBool& option) {
    AddRow(OptionToggleView, option.name).Init(option, ChangeCallback());
    return *this;
}

NV_BottomSheetGameOptions& NV_BottomSheetGameOptions::CreateOptionToggle(
    std::unique_ptr<IGameOption<bool>> option, OptionNameCallback onOptionChanged,
    std::function<void(bool)> onOptionValueChanged) {
    IGameOption<bool>& kept = *ownOptions.emplace_back(std::move(option));
    AddRow(OptionToggleView, kept.GetName()).Init(kept, std::move(onOptionChanged), std::move(onOptionValueChanged));
    return *this;
}

NV_BottomSheetGameOptions& NV_BottomSheetGameOptions::CreateOptionSlider(NV_GameOptionScriptableInteger& option) {
    AddRow(OptionSliderView, option.name).Init(option, ChangeCallback());
    return *this;
}

NV_BottomSheetGameOptions& NV_BottomSheetGameOptions::CreateOptionList(IGameOptionList& list) {
    auto& option = dynamic_cast<IGameOption<std::string>&>(list);
    AddRow(OptionListView, option.GetName()).Init(option, ChangeCallback());
    return *this;
}

OptionNameCallback NV_BottomSheetGameOptions::ChangeCallback() {
    return Guarded([this](const std::string& optionName) { OnAnyGameOptionChanged(optionName); });
}

void NV_BottomSheetGameOptions::OnAnyGameOptionChanged(const std::string& optionName) {
    if (OnGameOptionChanged) OnGameOptionChanged(optionName);
    if (!savingOptions) RefreshRestartRequirement(optionName);
}

void NV_BottomSheetGameOptions::RefreshRestartRequirement(const std::string& optionName) {
    const NV_GameOptionAsset* asset = gameOptions ? gameOptions->Find(optionName) : nullptr;
    if (asset && asset->AppliedOnNewGame) requestNewGame = true;
}

void NV_BottomSheetGameOptions::OnSaveClicked() {
    savingOptions = true;
    for (const auto& row : saveableOptions) row->Save();
    if (std::exchange(requestNewGame, false) && !StateManager::instance().IsIn<HomeState>()) AskToRestart();
}

void NV_BottomSheetGameOptions::AskToRestart() {
    using enum ConfirmationOption;
    DialogCanvasController::RequestConfirmationPrompt(NV_Localization_Key::NV_GameOption_RestartConfirm_Title,
                                                      NV_Localization_Key::NV_GameOption_RestartConfirm_Message,
                                                      Yes | No, "RESTART")
        .SetHighlightedOption(Yes)
        .SetSmallPopup()
        .SetHighlightWithPlainButton()
        .SetCallback(OnRestartConfirmationComplete);
}

void NV_BottomSheetGameOptions::OnRestartConfirmationComplete(ConfirmationOption answer) {
    if (answer == ConfirmationOption::Yes) NorvikAdapter::instance().StartNewGameWithCurrentMode();
}

View GameOptionsView(NV_BottomSheetGameOptions& sheet) {
    return Sheet(sheet.bottomSheet, {.screen = ScreenType::GAME_OPTIONS, .type = SheetType::TINY},
                 Column({.gap = Space::M}).Bind(sheet.optionsParent))
        .Name("Settings");
}

}  // namespace Norvik
