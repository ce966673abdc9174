#include "table/scores/ui_end_round_score_popup.h"

#include "analytics/attribution/appsflyer_invite_controller.h"
#include "foundation/colors/color_components.h"
#include "game/game.h"
#include "table/the_dealer.h"

using namespace Norvik;

namespace {

constexpr auto InviteOrigin = "ginrummy_end_of_round";

}  // namespace

void UIEndRoundScorePopUp::OnCreated() {
    UIAnalyticScorePopUp::OnCreated();
    const auto listen = [this](const Ref<Button>& button, auto handler) {
        if (button) button->onClick.Add(*this, handler);
    };
    listen(continueButton, &UIEndRoundScorePopUp::OnClickContinue);
    listen(restartButton, &UIEndRoundScorePopUp::OnClickRestart);
    listen(newGameButton, &UIEndRoundScorePopUp::OnClickNewGame);
    listen(inviteButton, &UIEndRoundScorePopUp::OnClickInviteFriend);
}

void UIEndRoundScorePopUp::OnClickContinue() {
    nextStep.Choose(&Game::RequestStartNewRound);
}

void UIEndRoundScorePopUp::OnClickNewGame() {
    Game& game = Game::Manager();
    if (game.gameplayType != GameplayType::GT_FakeOnline) return nextStep.Choose(&Game::RequestStartNewGame);
    // The player may yet decline the fee, and then still needs this popup.
    if (!nextStep.IsPaying()) game.RequestStartNewGame();
}

void UIEndRoundScorePopUp::OnClickInviteFriend() {
    if (!nextStep.IsPaying()) AppsFlyerInviteController::instance().Invite(InviteOrigin);
}

void UIEndRoundScorePopUp::OnBeforeShow() {
    nextStep.Clear();
    UIAnalyticScorePopUp::OnBeforeShow();
    Tween::CancelAll(cloth);
    cloth->SetAlpha(1);
}

void UIEndRoundScorePopUp::OnBeforeHide() {
    UIAnalyticScorePopUp::OnBeforeHide();
    Tween::Alpha(cloth, 0, hideAnimationDuration);
    nextStep.Take();
}

/// Only the winner of a round scores, so the last round's winner has won the game.
void UIEndOfGameScorePopUp::UpdateTitle() {
    const PlayerScore last = TheDealer().scoreCalculator().ReturnLastScore();
    const bool isWon = last.scores.user > last.scores.opponent;
    diamondImage->SetActive(isWon);
    resultText->Set("GM_ScorePopUp_Result_Final", last.overallScores.user, last.overallScores.opponent);
    if (last.scores.user == last.scores.opponent) return;
    roundText->Set(isWon ? "GM_ScorePopUp_EndGame_Title_Won" : "GM_ScorePopUp_EndGame_Title_Lost");
    roundColorText->Set(isWon ? NV_Color::tertiary : NV_Color::secondary);
}
