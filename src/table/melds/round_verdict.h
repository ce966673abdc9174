#pragma once

#include "game/score_calculator.h"
#include "ui/localization/localized_text.h"

/// The line of the melds screen that does the sum: "23 − 8 = 15 for you".
class RoundVerdict final : public Component {
public:
    void ShowScore(const PlayerScore& line);
    void ShowRemark(const char* key);

    Ref<Norvik::LocalizedText> sum;
    Ref<Norvik::LocalizedText> outcome;

private:
    void Reveal(Norvik::LocalizationKeyGroup text, Color color);
};

View RoundVerdictView(RoundVerdict& verdict);
