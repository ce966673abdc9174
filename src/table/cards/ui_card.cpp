#include "table/cards/ui_card.h"

#include "table/cards/card_art.h"

void UICard::ShowCard(const CardPtr& card) {
    if (!card) return Clear();
    ShowSpecificCardByName(FaceAddress(*card));
    shown = card;
}

void UICard::ShowSpecificCardByName(Norvik::ABAddress address) {
    shown = nullptr;
    cardImageAB->Set(std::move(address));
    SetVisible(true);
}

void UICard::Clear() {
    shown = nullptr;
    SetVisible(false);
}

bool UICard::IsShowingCard() const {
    return cardImageAB->GetObject().IsActiveSelf();
}

void UICard::SetVisible(bool visible) {
    cardImageAB->SetActive(visible);
    if (shadow) shadow->SetActive(visible);
}

View UICardView(UICard& card, Vec2 size) {
    return Group(CardPicture().Bind(card.cardImageAB).Hidden()).Size(size);
}
