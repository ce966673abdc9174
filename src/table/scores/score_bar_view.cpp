/*
 * Lays out the score bar as a mirror image about a thin line, with names at the outer ends and
 * totals inside.
 */
#include "table/scene/table_layout.h"
#include "table/scores/ui_score_bar.h"
#include "table/seat_look.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

View SeatName(Seat seat) {
    return Localized(Type::Badge.In(SeatLook::OnFelt[seat]), SeatLook::NameKey(seat)).OneLine();
}

View Total(Seat seat) {
    // Both totals flex, and so take up the room that the names leave.
    return Label(Type::Figure.In(Palette::OnFelt).Centered(), "0").Name(NameOf(seat) + "Score").OneLine(0.7F).Flex();
}

}  // namespace

View ScoreBarView(UIScoreBar& bar) {
    // p1Score belongs to the user and p2Score to the opponent.
    return Row({.padding = {0, Space::L}, .gap = Space::XS}, SeatName(Seat::User), Total(Seat::User).Bind(bar.p1Score),
               Box(Palette::OnFelt.WithAlpha(0.25F)).Size(1, 22), Total(Seat::Opponent).Bind(bar.p2Score),
               SeatName(Seat::Opponent))
        .Name("ScoreBar")
        .Size(TableLayout::Current().scoreBarSize)
        .Background(Palette::Well, Radius::Pill);
}
