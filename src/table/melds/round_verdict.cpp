#include "table/melds/round_verdict.h"

#include "platform/scene/tween.h"
#include "table/seat_look.h"

using namespace Norvik;

void RoundVerdict::ShowScore(const PlayerScore& line) {
    const Seat winner = line.Winner();
    sum->SetActive(true);
    sum->Set("GM_Melds_Sum_" + NameOf(line.bonusType[winner]), line.deadwoods[Other(winner)], line.deadwoods[winner],
             line.bonusScores[winner]);
    Reveal(LocalizationKeyGroup("GM_Melds_PointsFor_" + NameOf(winner)).With(line.scores[winner]),
           SeatLook::OnFelt[winner]);
}

void RoundVerdict::ShowRemark(const char* key) {
    sum->SetActive(false);
    Reveal(key, Palette::OnFelt);
}

void RoundVerdict::Reveal(LocalizationKeyGroup text, Color color) {
    outcome->Set(std::move(text));
    outcome->referenceComponent()->SetColor(color);
    SetActive(true);
    GetObject().SetScale(0.6F);
    Tween::Scale(*this, 1, 0.25F).Eased(Ease::OutBack);
}
