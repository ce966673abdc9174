/*
 * Holds the parts of a hand that need no waiting: setting up the views, finding them, and passing
 * turn state and marks on to them. Every view starts in playerCardsPool and is in either that list
 * or playerCards. Marks and input go to the cards in the hand, while speed, double tap, turning
 * face down and refilling also reach the pool. InitializePlayerCards has to run first, since the
 * rest works on the lists it fills.
 */
#include "table/hands/ui_player.h"

#include <algorithm>

#include "table/glow.h"
#include "table/the_dealer.h"
#include "table/ui_manager.h"

namespace {

constexpr Color NotDiscardable{0.5F, 0.5F, 0.5F, 1};

}  // namespace

UIManager& UIPlayer::Table() const {
    return *GetObject().GetInParents<UIManager>();
}

const Cards& UIPlayer::EnginesHand() const {
    return TheDealer().ReturnPlayer(seat).hand;
}

UIPlayer::CardViews UIPlayer::AllViews() const {
    CardViews all = playerCards;
    all.insert(all.end(), playerCardsPool.begin(), playerCardsPool.end());
    return all;
}

void UIPlayer::InitializePlayerCards() {
    playerCards.clear();
    // Starts afresh: any view that was in the hand counts as pooled again.
    playerCardsPool = handParent->GetAllInChildren<UICardButton>();
    for (const auto& view : playerCardsPool) view->cardBackgroundAddress = cardBackgroundAddress;
}

void UIPlayer::InitializePlayerHandButtons(bool doubleTap, const std::function<void(CardPtr)>& onClick) {
    // Reaches pooled views only, so it belongs after InitializePlayerCards and before any card is
    // dealt.
    for (const auto& view : playerCardsPool) view->SetOnClickCallBack(onClick, doubleTap);
}

void UIPlayer::CombineCardButtonsWithCardsInHand() {
    const Cards& hand = EnginesHand();
    // Stops at the shorter list, so surplus views keep the card they had.
    for (std::size_t i = 0; i < std::min(hand.size(), playerCards.size()); ++i) playerCards[i]->SetCard(hand[i]);
}

Ref<UICardButton> UIPlayer::ReturnUICardButtonOfCard(const CardPtr& card) const {
    const auto found = std::ranges::find_if(playerCards, [&](const Ref<UICardButton>& view) {
        // Compares face and suit rather than pointers, so another object for the same card matches
        // too. Views without a card are passed over.
        return view->card() && view->card()->face == card->face && view->card()->suit == card->suit;
    });
    return found == playerCards.end() ? nullptr : *found;
}

void UIPlayer::SetSpeed(CardAnimation kind) {
    for (const auto& view : AllViews()) view->SetSpeed(kind);
}

bool UIPlayer::IsAnimating() const {
    // Looks at the hand alone: a view that has gone back to the pool does not count, even while it
    // is still flying.
    return std::ranges::any_of(playerCards, [](const Ref<UICardButton>& view) { return view->IsAnimating(); });
}

void UIPlayer::ShowMyTurnUIFeedback(bool myTurn) {
    Glow::Switch(*highlightForMyTurn, myTurn);
}

void UIPlayer::Blink() {
    // A selected card keeps the hand from blinking.
    if (!selectedCard) Glow::Blink(*highlightForMyTurn);
}

void UIPlayer::SetUserHandInteractable(bool on) {
    for (const auto& view : playerCards) {
        // Each view in the hand must have its card by now. With `on`, a card that may not be
        // discarded turns grey and ignores taps but can still be dragged; without it, all cards
        // are white and inert.
        const bool canBeDiscarded = view->card()->canBeDiscarded;
        view->ColorCard(on && !canBeDiscarded ? NotDiscardable : Color::White());
        view->SetInteractable(on && canBeDiscarded);
        view->SetDraggable(on);
    }
}

void UIPlayer::SetDoubleTap(bool on) {
    // Drops the selection before the way of tapping changes, so that none made under the old
    // setting is left for PlaySelectedCard.
    DeselectCard();
    for (const auto& view : AllViews()) view->SetDoubleTap(on);
}

void UIPlayer::DeselectCard() {
    selectedCard = nullptr;
    for (const auto& view : playerCards) view->DeselectCard();
}

void UIPlayer::PlaySelectedCard() {
    if (selectedCard) selectedCard->PlayCard();
}

void UIPlayer::OutlineCard(const CardPtr& card) {
    if (const auto view = ReturnUICardButtonOfCard(card)) view->Outline(true);
}

void UIPlayer::HideOutlineCard() {
    for (const auto& view : playerCards) view->Outline(false);
}

void UIPlayer::HideMeldColorOfAllCards() {
    for (const auto& view : playerCards) view->HideMeldColor();
}

void UIPlayer::CheckToHideMeldColor() {
    for (const auto& view : playerCards) view->CheckToHideMeldColor();
}

void UIPlayer::RefreshAllCardSize(bool applyMeld) {
    for (const auto& view : playerCards) RefreshCardSize(*view, applyMeld);
}

void UIPlayer::RefreshCardSize(UICardButton& view, bool applyMeld) {
    view.RefreshScale(MeltCardSizeChangeDuration, applyMeld);
}

void UIPlayer::FlipAllCards() {
    for (const auto& view : AllViews()) view->FaceDown();
}

void UIPlayer::RefillHand() {
    for (const auto& view : AllViews()) view->SetActive(true);
}
