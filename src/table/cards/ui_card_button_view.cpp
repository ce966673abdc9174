#include "table/cards/card_art.h"
#include "table/cards/ui_card_button.h"
#include "table/dragging/drag_and_drop.h"

namespace {

constexpr float StripeShare = 0.1F;

/// Inside the picture's clear rim.
View MeldStripe() {
    return Box(Color::White(), {0, CardRadius}).Fill({0, 1, 1, 1}).Anchors({0, 0}, {1, StripeShare});
}

}  // namespace

View UICardButtonView(UICardButton& card) {
    View contents = Group(HintMark().Bind(card.outline), CardPicture().Bind(card.cardImageAB),
                          MeldStripe().Bind(card.colorOfMeld).Hidden());
    return Group(contents.Fill().Bind(card.contents))
        .Name("Card")
        .Size(CardSize)
        .Bind(card.button)
        .Bind(card.group)
        .Bind(card.dragAndDropFunctionality)
        .Hidden();
}
