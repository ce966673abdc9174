#pragma once

#include "foundation/options/game_option_scriptable.h"
#include "session/settings/option_row.h"
#include "ui/dialogs/confirmation_option.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

/// The settings sheet: a row for each option. When it closes during a game, and an option was changed that only
/// applies to a new one, it offers to restart. The options that it is lent must outlast it.
class NV_BottomSheetGameOptions final : public Component {
public:
    /// Shows the sheet with a row for each of `options`, which may be null. More rows may be added afterwards.
    NV_BottomSheetGameOptions& Prompt(const LocalizationKeyGroup& titleKey, const NV_GameOptionsScriptable* options,
                                      OptionNameCallback onChanged);

    NV_BottomSheetGameOptions& CreateOptionToggle(NV_GameOptionScriptableBool& option);
    /// For an option that the sheet keeps, and whose changes go to these callbacks alone.
    NV_BottomSheetGameOptions& CreateOptionToggle(std::unique_ptr<IGameOption<bool>> option,
                                                  OptionNameCallback onOptionChanged,
                                                  std::function<void(bool)> onOptionValueChanged);
    NV_BottomSheetGameOptions& CreateOptionSlider(NV_GameOptionScriptableInteger& option);
    /// `list` is also an `IGameOption<std::string>`.
    NV_BottomSheetGameOptions& CreateOptionList(IGameOptionList& list);

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> optionsParent;

private:
    void CreateOptions();
    template <class Row>
    Row& AddRow(View (*rowTemplate)(Row&, const std::string&), const std::string& optionName);
    OptionNameCallback ChangeCallback();

    void OnAnyGameOptionChanged(const std::string& optionName);
    void RefreshRestartRequirement(const std::string& optionName);
    void OnSaveClicked();
    static void AskToRestart();
    static void OnRestartConfirmationComplete(ConfirmationOption answer);

    const NV_GameOptionsScriptable* gameOptions = nullptr;
    std::vector<std::unique_ptr<IGameOption<bool>>> ownOptions;
    std::vector<Ref<ISaveable>> saveableOptions;
    OptionNameCallback OnGameOptionChanged;
    bool savingOptions = false;
    bool requestNewGame = false;
};

View GameOptionsView(NV_BottomSheetGameOptions& sheet);

}  // namespace Norvik
