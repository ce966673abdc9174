/*
 * Pages through the scored rounds, one round to a page. TurnTo is the way to change page: it
 * clamps the number, then refreshes title, table and arrows from TheDealer(), so that the page
 * number is the state kept here. A drawn round has no entry among the scores and gets an extra
 * page at the end, whose line is made up on the spot.
 */
#include "table/scores/ui_analytic_score_popup.h"

#include <algorithm>
#include <array>

#include "game/rules.h"
#include "platform/core/enum_names.h"
#include "table/the_dealer.h"

namespace {

const std::vector<PlayerScore>& Lines() {
    return TheDealer().scoreCalculator().ReturnAllScores();
}

const char* BonusCaption(BonusType type) {
    switch (type) {
        case BonusType::gin: return "GM_ScorePopUp_Line_BonusScore_Gin";
        case BonusType::bigGin: return "GM_ScorePopUp_Line_BonusScore_BigGin";
        case BonusType::undercut: return "GM_ScorePopUp_Line_BonusScore_Undercut";
        case BonusType::none: break;
    }
    return "GM_ScorePopUp_Line_BonusScore";
}

}  // namespace

void UIAnalyticScorePopUp::OnCreated() {
    NV_SlidingWindow::OnCreated();
    OnViewChanged.Add(*this, &UIAnalyticScorePopUp::ShowScoreAnalysis);
    leftArrowBtn->onClick.Add(*this, &UIAnalyticScorePopUp::OnPreviousPage);
    rightArrowBtn->onClick.Add(*this, &UIAnalyticScorePopUp::OnNextPage);
}

void UIAnalyticScorePopUp::OnBeforeShow() {
    NV_SlidingWindow::OnBeforeShow();
    winningScoreText->Set("GM_ScorePopUp_WinningScore", Rules::winningScore());
    ShowScoreAnalysis(true);
}

void UIAnalyticScorePopUp::ShowScoreAnalysis(bool open) {
    // Opening leads to the latest round, whichever page was left showing.
    if (open) TurnTo(LastPage());
}

void UIAnalyticScorePopUp::TurnTo(int page) {
    currentScore = std::clamp(page, 0, LastPage());
    UpdateTitle();
    UpdateTable();
    UpdateBtns();
}

int UIAnalyticScorePopUp::LastPage() {
    const auto lines = static_cast<int>(Lines().size());
    // Pages count from 0. After three scored rounds the last page is 2, or 3 if the current round
    // is drawn. The max keeps the result at 0 when there are no scores, as std::clamp in TurnTo
    // needs an upper bound no lower than 0.
    return TheDealer().IsRoundDrawn() ? lines : std::max(lines - 1, 0);
}

bool UIAnalyticScorePopUp::ShowsDrawnRound() const {
    return TheDealer().IsRoundDrawn() && currentScore == LastPage();
}

PlayerScore UIAnalyticScorePopUp::ShownLine() const {
    // The index is in range because TurnTo has clamped it; with no scores at all, an empty line
    // stands in.
    if (!ShowsDrawnRound()) return Lines().empty() ? PlayerScore{} : Lines().at(static_cast<std::size_t>(currentScore));
    const int deadwood = TheDealer().ReturnPlayer(Seat::User).deadwood;
    // The totals are carried over from the last score, and the fields not named keep their
    // defaults.
    return {.deadwoods = {deadwood, deadwood},
            .overallScores = TheDealer().scoreCalculator().ReturnLastScore().overallScores};
}

void UIAnalyticScorePopUp::UpdateTitle() {
    if (ShowsDrawnRound()) {
        roundText->Set("GM_ScorePopUp_EndRound_Title_Drawn");
        resultText->Set("GM_Melds_Drawn");
        return;
    }
    roundText->Set("GM_ScorePopUp_EndRound_Title_Round", currentScore + 1);
    // Leaves before a winner is looked up, since there is no round to have one.
    if (Lines().empty()) return resultText->Set("GM_ScorePopUp_Result_None");
    const PlayerScore line = ShownLine();
    resultText->Set("GM_ScorePopUp_Result_" + NameOf(line.Winner()), line.scores[line.Winner()]);
}

void UIAnalyticScorePopUp::UpdateTable() {
    const PlayerScore line = ShownLine();
    // A round score includes its bonus, so a score of 35 with a bonus of 25 gives 10 on the
    // Difference line.
    const PerSeat<int> withoutBonus{line.scores.user - line.bonusScores.user,
                                    line.scores.opponent - line.bonusScores.opponent};
    // Same order as the lines in ScoreTable; a figure added here needs a line there, or
    // linesPool.at throws.
    const std::array figures{line.deadwoods, withoutBonus, line.bonusScores, line.scores, line.overallScores};
    for (std::size_t row = 0; row < figures.size(); ++row) linesPool.at(row)->InitializeScore(figures[row]);
    bonusScoreTitle->Set(BonusCaption(line.bonusType[line.Winner()]));
}

void UIAnalyticScorePopUp::UpdateBtns() {
    leftArrowBtn->SetInteractable(currentScore > 0);
    rightArrowBtn->SetInteractable(currentScore < LastPage());
    // Shown counting from 1, so a game without scores reads 1/1.
    pageText->SetText(Format("{0}/{1}", currentScore + 1, LastPage() + 1));
}
