#include "table/melds/melds_side.h"

#include "platform/scene/tween.h"
#include "table/seat_look.h"

using namespace Norvik;

namespace {

constexpr float PulseScale = 1.5F;
constexpr float PulseSeconds = 0.2F;

Object& AddPlaceholder(LinearLayout& row, const MeldsPlan& plan, Vec2 rowCorner) {
    row.SetActive(true);
    row.SetGap(plan.step - plan.cardSize.x);
    row.GetObject().SetAnchoredPosition({rowCorner.x, -rowCorner.y});
    return Spawn(row.GetObject(), View().Size(plan.cardSize));
}

void Empty(LinearLayout& row) {
    row.GetObject().DestroyChildren();
    row.SetActive(false);
}

}  // namespace

void MeldsSide::ShowHeading(bool knocked, BonusType bonus) {
    heading->Set(knocked ? "GM_Melds_" + NameOf(seat) + "_" + NameOf(bonus) : SeatLook::NameKey(seat));
    heading->referenceComponent()->SetColor(knocked ? Palette::Gold : SeatLook::OnFelt[seat]);
    panel->SetBorder(knocked ? std::optional(Line{Palette::Gold, 1.5}) : std::nullopt);
}

std::vector<Ref<Object>> MeldsSide::AddMeld(const MeldsPlan& plan, Vec2 corner, int cards) {
    noMelds->SetActive(false);
    std::vector<Ref<Object>> placeholders;
    for (int index = 0; index < cards; ++index) {
        const int line = index / MeldsPlan::CardsPerLine;
        if (index % MeldsPlan::CardsPerLine == 0) ++rowsInUse;
        const Vec2 rowCorner = corner + Vec2(0, static_cast<float>(line) * plan.LineHeight());
        placeholders.emplace_back(AddPlaceholder(*melds.at(rowsInUse - 1), plan, rowCorner));
    }
    return placeholders;
}

Ref<Object> MeldsSide::AddUnmatched(const MeldsPlan& plan) {
    return AddPlaceholder(*unmatchedCards, plan, plan.places[seat].deadwood);
}

void MeldsSide::MarkAsLaidOff(Object& placeholder, const MeldsPlan& plan) {
    Spawn(placeholder, LayOffMarkView(Other(seat), plan.step).Alpha(0).Bind(layOffMarks));
}

void MeldsSide::MarkPoints(Object& placeholder, const MeldsPlan& plan, int points) {
    Spawn(placeholder, PointsMarkView(points, plan.step).Alpha(0).Bind(pointMarks));
}

void MeldsSide::ShowLayOffs(int ownCount, float seconds) {
    for (const auto& mark : layOffMarks) Tween::Alpha(mark, 1, seconds);
    if (ownCount == 0) return;
    laidOffText->Set("GM_Melds_LaidOff", ownCount);
    laidOffBadge->SetActive(true);
    Tween::Alpha(laidOffBadge, 1, seconds);
}

void MeldsSide::ShowTotal(int total, float seconds) {
    deadwood->SetText(total);
    for (const auto& mark : pointMarks) Tween::Alpha(mark, 1, seconds);
    Tween::Alpha(deadwoodCanvasGroup, 1, seconds);
    Tween::Scale(deadwoodCanvasGroup, PulseScale, PulseSeconds).Eased(Ease::OutQuad).PingPong();
}

void MeldsSide::Reset() {
    for (const auto& row : melds) Empty(*row);
    Empty(*unmatchedCards);
    rowsInUse = 0;
    layOffMarks.clear();
    pointMarks.clear();
    noMelds->SetActive(true);
    laidOffBadge->SetAlpha(0);
    laidOffBadge->SetActive(false);
    deadwoodCanvasGroup->SetAlpha(0);
    deadwood->SetText("-");
}
