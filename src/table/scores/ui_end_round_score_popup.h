#pragma once

#include "table/scores/next_step.h"
#include "table/scores/ui_analytic_score_popup.h"

namespace Norvik {
class NV_ColorTextMesh;
}

/// The score sheet after a round, with the ways to go on. The chosen one begins as the popup starts to slide away.
class UIEndRoundScorePopUp : public UIAnalyticScorePopUp {
public:
    void OnClickContinue();
    void OnClickRestart() { nextStep.BuyRestart(); }
    void OnClickNewGame();
    void OnClickInviteFriend();
    void HideLocal() { nextStep.Choose(nullptr); }

    /// A template may leave out any of them.
    Ref<Button> continueButton, restartButton, newGameButton, inviteButton;
    /// Covers the cards, which still lie where the melds screen put them.
    Ref<AlphaGroup> cloth;

protected:
    void OnCreated() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

private:
    NextStep nextStep{*this};
};

/// The same after the last round, titled won or lost.
class UIEndOfGameScorePopUp final : public UIEndRoundScorePopUp {
public:
    Ref<Object> diamondImage;
    Ref<Norvik::NV_ColorTextMesh> roundColorText;

private:
    void UpdateTitle() override;
};

View EndOfRoundScorePopUpView(UIEndRoundScorePopUp& popup);
View EndOfGameScorePopUpView(UIEndOfGameScorePopUp& popup);
