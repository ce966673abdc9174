/*
 * Assembles the table in one canvas, from the felt at the bottom to the popups on top. Board adds
 * the piles, hands and drop areas, and connects them to the components that handle dragging. The
 * parts are bound to refs in UIManager as they are built, and some steps rely on refs that earlier
 * ones have set, so the order of the statements matters.
 */
#include "table/dragging/change_layers_for_dragging.h"
#include "table/dragging/drop_areas.h"
#include "table/effects/fade_out_after_time.h"
#include "table/effects/fade_ui_elements.h"
#include "table/hands/hand_view.h"
#include "table/history/history_popup.h"
#include "table/melds/ui_melds_screen.h"
#include "table/piles/piles_view.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_scene.h"
#include "table/scores/ui_end_round_score_popup.h"
#include "table/scores/ui_restart_popup.h"
#include "table/scores/ui_score_bar.h"
#include "table/ui_manager.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

/// A card that is let go above this line is discarded; a pile's card that is let go below it is drawn.
float DropLine() {
    // Midway between the discard pile and the user's hand, then Space::XL nearer to the hand. On a
    // phone that is (302 + 634) / 2 = 468, plus Space::XL.
    const TableLayout& layout = TableLayout::Current();
    return (layout.discardPile.y + layout.hands.user.spot.y) / 2 + Space::XL;
}

View HandCover(UIManager& table, DropAreasHandler& areas) {
    const TableLayout::Hand& hand = TableLayout::Current().hands.user;
    const float height = hand.cardSize.y + Space::M;
    // The draw area begins 2 * Space::XL above the drop line, so over that strip it and the
    // discard area overlap. The cover starts hidden.
    return Group(View().Height(height).AlongTop(hand.spot.y - height / 2).Bind(table.guides),
                 View("DrawArea").Fill({DropLine() - 2 * Space::XL, 0, 0, 0}).Bind(areas.dropHandlers))
        .Fill()
        .Hidden();
}

/// The five layers whose order `ChangeLayersForDragging` changes.
View Board(UIManager& table) {
    // Bound at once, because the next line dereferences the ref.
    View board = View().Fill().Bind(table.changeLayersForDragging);
    ChangeLayersForDragging& layers = *table.changeLayersForDragging;
    DropAreasHandler& areas = board.GetObject().Add<DropAreasHandler>();

    View piles = PilesView(table).Bind(layers.deckAndDiscardPile);
    // Has to follow PilesView, since discardCardsRect must be bound before it is dereferenced
    // here.
    layers.discardPileCanvas = table.discardCardsRect->Add<AlphaGroup>();
    // From the lowest layer to the highest, as they lie before any drag.
    return board.Children(
        std::move(piles),
        View("DiscardArea").Height(DropLine()).AlongTop().Bind(areas.dropHandlers).Bind(layers.discardArea),
        Template(OpponentHandView).Bind(table.uiPlayers.opponent), Template(UserHandView).Bind(table.uiPlayers.user),
        HandCover(table, areas).Bind(layers.blockerDecks));
}

View Banner(std::string name, const char* key, Color face, float seconds) {
    return Placed(TableLayout::Current().banners,
                  Row({.padding = {0, Space::XL}, .height = Frame::Touch}, Localized(Type::Action, key))
                      .Background(face, Radius::Pill)
                      .Shadow(Elevation::Raised))
        .Name(std::move(name))
        .Add<FadeOutAfterTime>(seconds)
        .Hidden();
}

}  // namespace

View TableView(UIManager& table) {
    table.meldColors.assign(Palette::Melds.begin(), Palette::Melds.end());
    View content = Group(
        TableControlsView(table), Placed(TableLayout::Current().scoreBar, Template(ScoreBarView)).Bind(table.scoreBar),
        Template(MeldsScreenView).Bind(table.meldsScreen), Board(table),
        Banner("OpponentPassed", "GM_Table_OpponentPassed", Palette::Paper, 1.3F).Bind(table.opponentPassedBanner),
        Banner("OpponentKnocked", "GM_Table_OpponentKnocked", Palette::Gold, 0.8F).Bind(table.opponentKnockedBanner));
    // The first Bind sets fadeElements and the second dereferences it, so the two cannot change
    // places. The content starts out invisible, as one of the elements to fade in.
    content.Bind(table.fadeElements).Alpha(0).Bind(table.fadeElements->elementsToFadeIn);

    // The felt stays outside the content, and so is not part of its fade. The blocker lies over
    // the content but under the popups, which can still be tapped while it is up.
    return ScaledCanvas(Layers::Scene, FeltBackground().Name("Felt").Bind(table.guides), content.Fill(),
                        View("TouchBlocker").Fill().Solid().Bind(table.raycastBlocker),
                        Template(GameScorePopUpView).Bind(table.gameScorePopUp),
                        Template(EndOfRoundScorePopUpView).Bind(table.endOfRoundScorePopUp),
                        Template(EndOfGameScorePopUpView).Bind(table.endOfGameScorePopUp),
                        Template(RestartPopUpView).Bind(table.restartPopUp),
                        Template(HistoryPopUpView).Bind(table.trickHistoryPopUp))
        .Name("Table");
}
