#include "table/melds/ui_melds_screen.h"
#include "table/scene/table_layout.h"
#include "table/seat_look.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

constexpr float HeadingHeight = 52;
constexpr float VerdictHeight = 40;
constexpr float MarkSize = 16;
constexpr auto LayOffGlyph = "link";

View CardRow() {
    return Row({}).At(Anchor::TopLeft).Hidden();
}

View UnderCard(View mark, float width) {
    return Stack({.width = width, .height = MeldsPlan::CaptionHeight}, std::move(mark))
        .At(Anchor::BottomLeft, {0, -MeldsPlan::CaptionHeight - 1});
}

View LaidOffBadge(MeldsSide& side) {
    return Row({.padding = {0, Space::S}, .gap = Space::XS, .height = 22},
               Icon(LayOffGlyph, MarkSize - 2, Palette::Ink), Localized(Type::Badge).OneLine().Bind(side.laidOffText))
        .Name("LaidOff")
        .Background(SeatLook::Fill[side.seat], Radius::Pill);
}

/// It pulses from its right end, and so stays on the screen.
View DeadwoodBadge(MeldsSide& side) {
    return Row({.padding = {0, Space::M}, .gap = Space::S, .height = 32},
               Localized(Type::Caption.In(Palette::OnFelt), "GM_Table_Deadwood").OneLine(),
               Label(Type::Figure.In(Palette::OnFelt), "-").Name("Total").OneLine(1).Bind(side.deadwood))
        .Background(Palette::Well, Radius::Pill)
        .Pivot(Anchor::Right);
}

}  // namespace

View LayOffMarkView(Seat owner, float width) {
    return UnderCard(Group(Icon(LayOffGlyph, MarkSize - 2, Palette::Ink))
                         .Size(MarkSize)
                         .Background(SeatLook::Fill[owner], Radius::Pill),
                     width);
}

View PointsMarkView(int points, float width) {
    return UnderCard(Label(Type::Badge.In(Palette::OnFelt), std::to_string(points)).OneLine(), width);
}

View MeldsSideView(MeldsSide& side, Seat seat) {
    side.seat = seat;
    View heading = Row({.gap = Space::S, .height = HeadingHeight},
                       Localized(Type::Heading).Name("Heading").OneLine().Bind(side.heading),
                       LaidOffBadge(side).Alpha(0).Bind(side.laidOffBadge).Hidden(), Spacer(),
                       DeadwoodBadge(side).Alpha(0).Bind(side.deadwoodCanvasGroup));
    View noMelds = Stack({.height = 96}, Localized(Type::Note.In(Palette::OnFeltMuted), "GM_Melds_NoMelds"))
                       .Border(Palette::OnFelt.WithAlpha(0.2F))
                       .Rounded(Radius::S)
                       .AlongTop();
    View room =
        Group(noMelds.Bind(side.noMelds), Repeat(MeldsSide::Rows, [&](int) { return CardRow().Bind(side.melds); }),
              CardRow().Bind(side.unmatchedCards));

    return Group(heading.AlongTop(0, Space::M),
                 room.Fill({HeadingHeight, Space::M, Space::XS, Space::M}).Bind(side.room))
        .Name(NameOf(seat) + "Melds")
        .Background(Palette::Well, Radius::L)
        .Bind(side.panel);
}

View RoundVerdictView(RoundVerdict& verdict) {
    return Row({.padding = {0, Space::Gutter}, .gap = 6, .height = VerdictHeight},
               Localized(Type::Strong.In(Palette::OnFelt)).Name("Sum").OneLine().Bind(verdict.sum),
               Localized(Type::Heading).Name("Outcome").OneLine().Bind(verdict.outcome))
        .Name("Verdict")
        .Background(Palette::Ink, Radius::Pill)
        .Hidden();
}

View MeldsScreenView(UIMeldsScreen& screen) {
    const TableLayout& layout = TableLayout::Current();
    const auto side = [&](Seat seat) { return Template(MeldsSideView, seat).Bind(screen.sides[seat]).Flex(); };
    View verdict = Stack({.height = VerdictHeight}, Template(RoundVerdictView).Bind(screen.verdict));

    // The user is on the left of the score bar, and at the bottom of the table.
    View contents =
        layout.isTablet
            ? Column({.gap = Space::S},
                     Row({.gap = Space::M, .align = Align::Stretch}, side(Seat::User), side(Seat::Opponent)).Flex(),
                     std::move(verdict))
            : Column({.gap = Space::S}, side(Seat::Opponent), std::move(verdict), side(Seat::User));
    return Group(contents.Name("Melds").Fill(layout.meldsArea).Alpha(0).Bind(screen.contents).Hidden()).Fill();
}
