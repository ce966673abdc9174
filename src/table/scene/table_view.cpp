#include "table/dragging/change_layers_for_dragging.h"
#include "table/dragging/drop_areas.h"
#include "table/hands/hand_view.h"
#include "table/history/history_popup.h"
#include "table/piles/piles_view.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_scene.h"
#include "table/ui_manager.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

/// A card that is let go above this line is discarded; a pile's card that is let go below it is drawn.
float DropLine() {
    const TableLayout& layout = TableLayout::Current();
    return (layout.discardPile.y + layout.hands.user.spot.y) / 2 + Space::XL;
}

View HandCover(UIManager& table, DropAreasHandler& areas) {
    const TableLayout::Hand& hand = TableLayout::Current().hands.user;
    const float height = hand.cardSize.y + Space::M;
    return Group(View().Height(height).AlongTop(hand.spot.y - height / 2).Bind(table.guides),
                 View("DrawArea").Fill({DropLine() - 2 * Space::XL, 0, 0, 0}).Bind(areas.dropHandlers))
        .Fill()
        .Hidden();
}

/// The five layers whose order `ChangeLayersForDragging` changes.
View Board(UIManager& table) {
    View board = View().Fill().Bind(table.changeLayersForDragging);
    ChangeLayersForDragging& layers = *table.changeLayersForDragging;
    DropAreasHandler& areas = board.GetObject().Add<DropAreasHandler>();

    View piles = PilesView(table).Bind(layers.deckAndDiscardPile);
    layers.discardPileCanvas = table.discardCardsRect->Add<AlphaGroup>();
    return board.Children(
        std::move(piles),
        View("DiscardArea").Height(DropLine()).AlongTop().Bind(areas.dropHandlers).Bind(layers.discardArea),
        Template(OpponentHandView).Bind(table.uiPlayers.opponent), Template(UserHandView).Bind(table.uiPlayers.user),
        HandCover(table, areas).Bind(layers.blockerDecks));
}

View Banner(std::string name, const char* key, Color face) {
    // TODO: add FadeOutAfterTime (delay 1.3 for the pass, 0.7 for the knock), which hides the banner again.
    return Placed(TableLayout::Current().banners,
                  Row({.padding = {0, Space::XL}, .height = Frame::Touch}, Localized(Type::Action, key))
                      .Background(face, Radius::Pill)
                      .Shadow(Elevation::Raised))
        .Name(std::move(name))
        .Hidden();
}

}  // namespace

View TableView(UIManager& table) {
    table.meldColors.assign(Palette::Melds.begin(), Palette::Melds.end());
    // TODO: give `content` a FadeUIElements bound to table.fadeElements, and Alpha(0) as the group that it fades in.
    View content =
        Group(TableControlsView(table),
              // TODO: the score bar (Placed at layout.scoreBar) and the melds screen, bound to the table.
              Board(table),
              Banner("OpponentPassed", "GM_Table_OpponentPassed", Palette::Paper).Bind(table.opponentPassedBanner),
              Banner("OpponentKnocked", "GM_Table_OpponentKnocked", Palette::Gold).Bind(table.opponentKnockedBanner));

    return ScaledCanvas(Layers::Scene, FeltBackground().Name("Felt").Bind(table.guides), content.Fill(),
                        View("TouchBlocker").Fill().Solid().Bind(table.raycastBlocker),
                        // TODO: the restart sheet and the three score popups, bound to the table.
                        Template(HistoryPopUpView).Bind(table.trickHistoryPopUp))
        .Name("Table");
}
