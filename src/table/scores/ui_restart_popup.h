#pragma once

#include "platform/widgets/view.h"
#include "table/scores/next_step.h"
#include "ui/windows/modal_window_bottom_sheet.h"

/// Offers to restart the round or to begin a new game. The chosen one begins once the sheet has gone.
class UIRestartPopUp final : public Norvik::NV_BottomSheetMrec {
public:
    void OnClickRestart() { nextStep.BuyRestart(); }
    void OnClickNewGame();
    void OnCloseClicked() override;

    Ref<Button> restartButton, newGameButton;

private:
    void OnCreated() override;
    void OnBeforeShow() override;
    void OnHidden() override;

    NextStep nextStep{*this};
};

View RestartPopUpView(UIRestartPopUp& sheet);
