#include "table/scores/ui_restart_popup.h"

#include "game/game.h"

void UIRestartPopUp::OnCreated() {
    NV_BottomSheetMrec::OnCreated();
    restartButton->onClick.Add(*this, &UIRestartPopUp::OnClickRestart);
    newGameButton->onClick.Add(*this, &UIRestartPopUp::OnClickNewGame);
}

void UIRestartPopUp::OnClickNewGame() {
    nextStep.Choose(&Game::RequestStartNewGame);
}

void UIRestartPopUp::OnCloseClicked() {
    if (!nextStep.IsPaying()) NV_BottomSheetMrec::OnCloseClicked();
}

void UIRestartPopUp::OnBeforeShow() {
    NV_BottomSheetMrec::OnBeforeShow();
    nextStep.Clear();
}

void UIRestartPopUp::OnHidden() {
    NV_BottomSheetMrec::OnHidden();
    nextStep.Take();
}
