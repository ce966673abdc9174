/*
 * Builds the score sheet and the popups that end a round and a game, out of shared parts. Head and
 * ScoreTable bind their labels, arrows and lines to the popup, which fills them in later; EndPopUp
 * arranges them for phone or tablet and lays felt behind. Panel heights are added up from the
 * constants below, because SlidingPanel is given them as numbers, so a changed row has to be
 * changed in those sums too.
 */
#include "foundation/colors/color_components.h"
#include "monetization/ads/ad_types.h"
#include "session/power_ups/cheat_button_cost_marker.h"
#include "table/scene/table_layout.h"
#include "table/scores/ui_end_round_score_popup.h"
#include "table/seat_look.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

constexpr float HeadHeight = 76;
constexpr float FigureWidth = 84;
constexpr float LineHeight = 36;
constexpr float TotalHeight = 48;
constexpr float FootHeight = 30;
// Follows the rows of ScoreTable: the column heads, four lines of 36, the total of 48 and the foot
// of 30, which makes Frame::Touch + 222. A new line needs its height added here, or the panels
// come out too short.
constexpr float TableHeight = Frame::Touch + 4 * LineHeight + TotalHeight + FootHeight;
constexpr float ButtonHeight = 52;
constexpr float SideButtonHeight = 60;
/// The panel's own, above and below.
constexpr float PanelPadding = Space::L + Space::M;

bool IsTablet() {
    return TableLayout::Current().isTablet;
}

/// Dark, so that the title can be read in the colour of either seat.
View Head(UIAnalyticScorePopUp& sheet, std::optional<View> picture = std::nullopt) {
    return Row({.padding = {0, Space::L}, .gap = Space::M, .height = HeadHeight, .justify = Justify::Center},
               std::move(picture),
               Column({.gap = 2},
                      Localized(Type::PopupTitle.In(Palette::Paper)).Name("Title").OneLine().Bind(sheet.roundText),
                      Localized(Type::Note.In(Palette::OnFeltMuted).Centered())
                          .Name("Result")
                          .OneLine()
                          .Bind(sheet.resultText)))
        .Background(Palette::Ink, Radius::M);
}

View ColumnHeads(UIAnalyticScorePopUp& sheet) {
    const auto seat = [](Seat seat) {
        return Stack({.width = FigureWidth},
                     Badge(Localized(Type::Badge, SeatLook::NameKey(seat)).OneLine(), SeatLook::Fill[seat]));
    };
    // The right padding and FigureWidth are the same as in ScoreLineView, which keeps the seats'
    // badges above their figures. The spacer takes up the rest of the width.
    return Row({.padding = {0, Space::XS, 0, 0}, .height = Frame::Touch},
               IconButton("Previous", "chevron_left", Palette::Primary).Bind(sheet.leftArrowBtn),
               Label(Type::Strong.Centered()).Name("Pages").OneLine().Bind(sheet.pageText),
               IconButton("Next", "chevron_right", Palette::Primary).Bind(sheet.rightArrowBtn), Spacer(),
               seat(Seat::User), seat(Seat::Opponent));
}

View ScoreLineView(UIScoreLine& line, View caption, const TextStyle& figures) {
    const auto figure = [&](Seat seat) { return Label(figures.Centered()).Name(NameOf(seat)).Width(FigureWidth); };
    // The caption flexes while the figures keep their width, so a long translation cannot push the
    // columns out of line.
    return Row({.padding = {0, Space::XS, 0, Space::M}, .height = LineHeight}, caption.Name("Caption").OneLine().Flex(),
               figure(Seat::User).Bind(line.playerScore), figure(Seat::Opponent).Bind(line.botScore));
}

View ScoreTable(UIAnalyticScorePopUp& sheet) {
    const auto line = [&](const std::string& name, View caption, const TextStyle& figures) {
        // Binding adds the line to linesPool, where UpdateTable finds it by its index. The order
        // of the calls to this lambda is thus the order of the figures: deadwood is 0 and the
        // total is 4.
        return Template(ScoreLineView, std::move(caption), figures).Name(name + "Line").Bind(sheet.linesPool);
    };
    const auto caption = [](const TextStyle& style, const std::string& name) {
        return Localized(style, "GM_ScorePopUp_Line_" + name);
    };

    View table = Column({}, ColumnHeads(sheet));
    // The lines are added one statement at a time because C++ does not fix the order in which the
    // arguments of a single call are evaluated, and linesPool has to be filled from the top down.
    table.Children(line("Deadwood", caption(Type::Note, "Deadwood"), Type::Body.In(Palette::InkMuted)));
    table.Children(line("Difference", caption(Type::Body, "Difference"), Type::Body).Children(Divider().AlongTop()));
    // This caption is bound because its text changes with the kind of bonus; the others keep
    // theirs.
    table.Children(line("Bonus", caption(Type::Body, "BonusScore").Bind(sheet.bonusScoreTitle), Type::Body));
    table.Children(line("Round", caption(Type::Strong, "Round"), Type::Heading).Children(Divider().AlongTop()));
    // The height set here takes the place of the LineHeight from ScoreLineView.
    table.Children(line("Total", caption(Type::Heading, "Total"), Type::Title.In(Palette::Primary))
                       .Height(TotalHeight)
                       .Background(Palette::PrimaryWash, Radius::M));
    return table.Children(
        Localized(Type::Caption.Centered()).Name("WinningScore").Height(FootHeight).Bind(sheet.winningScoreText));
}

View SideButton(std::string name, std::string glyph, const char* key) {
    // Flex lets such buttons share the width of their row.
    return Tappable(
               std::move(name),
               Column({.padding = {0, Space::XS}, .gap = 2, .height = SideButtonHeight, .justify = Justify::Center},
                      Icon(std::move(glyph), 22, Palette::Primary).AlignSelf(Align::Center),
                      Localized(Type::Badge.In(Palette::Primary), key).OneLine(0.8F))
                   .Background(Palette::Card, Radius::M)
                   .Border(Palette::Rule))
        .Flex();
}

/// It does not fold, and on either device leaves room for an ad below.
View EndPopUp(UIEndRoundScorePopUp& popup, SlidingOptions options, View head, View mainButton, View otherButtons) {
    // On a tablet the table stands beside the head and buttons, so it alone sets the height. On a
    // phone all four parts are stacked, with a Space::S allowed for each.
    const float height =
        IsTablet() ? TableHeight : HeadHeight + TableHeight + ButtonHeight + SideButtonHeight + 4 * Space::S;
    // Equal heights leave the panel nothing to unfold to, unlike the score sheet, which goes from
    // 30 points to its full height.
    options.initialHeight = options.expandedHeight = static_cast<int>(height + PanelPadding);

    View content = IsTablet() ? Row({.gap = Space::XL, .align = Align::Start}, ScoreTable(popup).Flex(),
                                    Column({.gap = Space::M, .width = 330, .height = TableHeight - Space::S},
                                           head.Flex(), std::move(mainButton), std::move(otherButtons)))
                              : Column({.gap = Space::S}, std::move(head), ScoreTable(popup), std::move(mainButton),
                                       std::move(otherButtons));
    View view = SlidingPanel(popup, options, std::move(content));
    // Has to come after SlidingPanel, as panel and, below, parent must be set before they are
    // dereferenced.
    popup.panel->Get<LayoutElement>()->SetMaxWidth(Frame::WideSheetWidth);

    // Release takes the felt out of its View, so that it can be hung under a parent that already
    // exists.
    Object& cloth = Object::Attach(FeltBackground().Bind(popup.cloth).Release(), &popup.parent->GetObject());
    // Attached last, the felt would cover the panel; as the first child it lies behind it.
    cloth.SetSiblingIndex(0);
    return view.Layer(Layers::SceneWindows);
}

}  // namespace

View GameScorePopUpView(UIAnalyticScorePopUp& sheet) {
    // One Space::S is the gap between head and table, the other is room below the table.
    constexpr auto Height = static_cast<int>(HeadHeight + Space::S + TableHeight + Space::S + PanelPadding);
    return SlidingPanel(sheet, {.screen = "SCORE_SHEET", .initialHeight = 30, .expandedHeight = Height}, Head(sheet),
                        ScoreTable(sheet))
        .Name("ScoreSheet")
        .Layer(Layers::SceneWindows);
}

View EndOfRoundScorePopUpView(UIEndRoundScorePopUp& popup) {
    // The negative offsets move the cost marker left and down, into the corner of the small
    // button.
    View others = Row({.gap = Space::S},
                      SideButton("RestartRound", "replay", "GM_ScorePopUp_Restart")
                          .Children(CheatCostMarkerView("PWR_Restart").At(Anchor::TopRight, {-Space::XS, -Space::XS}))
                          .Bind(popup.restartButton),
                      SideButton("NewGame", "add_circle_outline", "GM_ScorePopUp_NewGame").Bind(popup.newGameButton),
                      SideButton("Invite", "person_add", "GM_ScorePopUp_Invite").Bind(popup.inviteButton));
    return EndPopUp(popup, {.screen = "END_ROUND", .mrec = MrecPlacement::roundEnded}, Head(popup),
                    PrimaryButton("Continue", "GM_ScorePopUp_Continue").Bind(popup.continueButton), std::move(others))
        .Name("EndOfRound");
}

View EndOfGameScorePopUpView(UIEndOfGameScorePopUp& popup) {
    View head = Head(popup, Gem(Frame::Touch).Name("Diamond").Bind(popup.diamondImage));
    // Needs the call to Head above, which binds roundText; the colour component goes on that
    // label's object.
    popup.roundColorText = popup.roundText->GetObject().Add<NV_ColorTextMesh>(NV_Color::hyqWhite);
    // With the game over there is no Continue or Restart here, and NewGame becomes the main
    // button.
    return EndPopUp(popup, {.screen = ScreenType::END_GAME, .mrec = MrecPlacement::gameEnded}, std::move(head),
                    PrimaryButton("NewGame", "GM_ScorePopUp_NewGame").Bind(popup.newGameButton),
                    SecondaryButton("Invite", "GM_ScorePopUp_Invite", {.icon = "person_add"}).Bind(popup.inviteButton))
        .Name("EndOfGame");
}
