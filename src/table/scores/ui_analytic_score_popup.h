#pragma once

#include <vector>

#include "game/score_calculator.h"
#include "ui/localization/localized_text.h"
#include "ui/windows/sliding_window.h"

/// One row of the score sheet.
class UIScoreLine final : public Component {
public:
    void InitializeScore(PerSeat<int> figures) const {
        playerScore->SetText(figures.user);
        botScore->SetText(figures.opponent);
    }

    Ref<Text> playerScore;
    Ref<Text> botScore;
};

/// The score sheet: one page for each round that was scored, and one for a drawn round that has just ended.
class UIAnalyticScorePopUp : public Norvik::NV_SlidingWindow {
public:
    /// Turns to the last page, if `open`.
    void ShowScoreAnalysis(bool open);
    void OnNextPage() { TurnTo(currentScore + 1); }
    void OnPreviousPage() { TurnTo(currentScore - 1); }

    Ref<Norvik::LocalizedText> roundText;
    Ref<Norvik::LocalizedText> resultText;
    Ref<Norvik::LocalizedText> winningScoreText;
    Ref<Norvik::LocalizedText> bonusScoreTitle;
    Ref<Text> pageText;
    /// Deadwood, points without the bonus, bonus, points of the round, total.
    std::vector<Ref<UIScoreLine>> linesPool;
    Ref<Button> leftArrowBtn;
    Ref<Button> rightArrowBtn;

protected:
    void OnCreated() override;
    void OnBeforeShow() override;
    virtual void UpdateTable();
    virtual void UpdateTitle();

private:
    void TurnTo(int page);
    void UpdateBtns();
    static int LastPage();
    bool ShowsDrawnRound() const;
    PlayerScore ShownLine() const;

    int currentScore = 0;
};

View GameScorePopUpView(UIAnalyticScorePopUp& sheet);
