#pragma once

#include "platform/widgets/view.h"

/// Keeps both totals in view during play.
class UIScoreBar final : public Component {
public:
    void UpdateScores(int score1, int score2) const {
        p1Score->SetText(score1);
        p2Score->SetText(score2);
    }

    Ref<Text> p1Score;
    Ref<Text> p2Score;
};

View ScoreBarView(UIScoreBar& bar);
