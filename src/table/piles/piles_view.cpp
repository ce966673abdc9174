#include "table/piles/piles_view.h"

#include "table/cards/card_art.h"
#include "table/cards/ui_card.h"
#include "table/cards/ui_card_button.h"
#include "table/dragging/drag_and_drop.h"
#include "table/piles/ui_piles.h"
#include "table/scene/table_layout.h"
#include "table/ui_manager.h"
#include "ui/style.h"

using namespace Norvik;

namespace {

/// From one card of the stock to the one under it.
constexpr Vec2 StockStep{-2, -2};
constexpr float BuriedCardTilt = 5;

/// `top` is what the finger takes, and `beneath` what stays behind.
template <class Pile>
View PileView(Ref<Pile>& pile, std::string name, Ref<Object>& hintMark, View beneath, View top) {
    const Vec2 size = TableLayout::Current().pileSize;
    pile = top.GetObject().Add<Pile>();
    return Group(CardGlow(Palette::UserOnFelt.WithAlpha(0.8F), 12).Alpha(0).Bind(pile->highlight),
                 HintMark(CardRadius + 1).Fill(-1).Bind(hintMark), beneath.Fill(),
                 top.Name(std::move(name)).Size(size).Bind(pile->button).Bind(pile->dragAndDrop))
        .Size(size)
        .Bind(pile->sceneObject);
}

/// The shadows are faint, as they add up.
View StockCard(Ref<ImageAB>& picture, float depth) {
    return Group(CardPicture(BackAddress(Seat::User)).Shadow(Elevation::Card).Bind(picture))
        .Size(TableLayout::Current().pileSize)
        .At(Anchor::Center, StockStep * depth);
}

View StockView(UIManager& table) {
    View beneath = Group(StockCard(table.deckFourthImage, 2), StockCard(table.deckThirdImage, 1),
                         StockCard(table.deckSecondImage, 0));
    return PileView(table.deckButton, "Stock", table.deckOutline, std::move(beneath), StockCard(table.deckTopImage, 0))
        .Bind(table.deckRect);
}

View DiscardPileView(UIManager& table) {
    const Vec2 size = TableLayout::Current().pileSize;
    View second = Template(UICardView, size).Bind(table.discardPileSecondCard);
    View buried = Box(Palette::Paper, CardRadius).Fill(1).Shadow(Elevation::PlayingCard).Rotation(BuriedCardTilt);
    View beneath = Group(Box(Palette::Well, CardRadius).Fill(2),
                         buried.Bind(table.discardPileSecondCard->shadow).Hidden(), std::move(second));
    return PileView(table.cardOnTableButton, "DiscardPile", table.tableCardOutline, std::move(beneath),
                    Template(UICardView, size).Bind(table.cardsOnTable))
        .Bind(table.discardCardsRect);
}

}  // namespace

View PilesView(UIManager& table) {
    const TableLayout& layout = TableLayout::Current();
    return Group(Placed(layout.stock, StockView(table)), Placed(layout.discardPile, DiscardPileView(table)),
                 Template(UICardButtonView).Bind(table.uiCardTool))
        .Name("Piles")
        .Fill()
        .Bind(table.decks);
}
