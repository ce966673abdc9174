#include "table/cards/ui_card.h"
#include "table/hands/ui_player.h"
#include "table/piles/ui_piles.h"
#include "table/scene/turn_prompt.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"

using namespace Norvik;
using Side = UIPlayer::Side;

void UIManager::BeginAnimation(CardAnimation kind) {
    BlockInteractions(true);
    DeselectCard();
    UnHighlightAllGuides();
    for (const Seat seat : bothSeats) uiPlayers[seat]->SetSpeed(kind);
    uiCardTool->SetSpeed(kind);
}

void UIManager::DealAnimation(const Cards& playerHand, const Cards& opponentHand, Callback callback) {
    BeginAnimation(CardAnimation::DealCards);
    SetUserHandInteractable(false);
    isUpcardDue = true;
    DealAnimationEnumerator(playerHand, opponentHand, std::move(callback));
}

Task<> UIManager::DealAnimationEnumerator(Cards playerHand, Cards opponentHand, Callback callback) {
    const auto deal = [this](UIPlayer& hand, const Cards& cards, Callback onDealt) {
        for (int index = 0; const CardPtr& card : cards) hand.TakeCardInHand(*deckRect, card, index++, Side::Back);
        const float interval = animations.dealCardsAnimation_TimeBetweenEachPlayerCards;
        hand.RearrangeCardsOnHand(std::move(onDealt), {.considerMelds = false, .timeBetweenCardMoves = interval});
    };
    deal(*uiPlayers.user, playerHand, std::move(callback));
    co_await Seconds(animations.dealCardsAnimation_TimeBetweenPlayers);
    deal(*uiPlayers.opponent, opponentHand, nullptr);
}

void UIManager::TurnUpcard(const CardPtr& card) {
    CarryCard(card, StockPlace(), DiscardPlace(), [this, card] { PlayCardOnTable(card); });
    uiCardTool->FaceDown();
    uiCardTool->FlipCard(true);
    PlaySound(SoundEffect::Deal);
}

void UIManager::CarryCard(const CardPtr& card, const CardPlace& from, const CardPlace& to, Callback onArrival) {
    UICardButton& tool = *uiCardTool;
    tool.Reset();
    tool.cardBackgroundAddress = uiPlayers.user->cardBackgroundAddress;
    tool.SetCard(card);
    tool.PlaceAt(from);
    tool.SetGhost(to);
    tool.GetObject().BringToFront();
    tool.SetActive(true);
    tool.MoveTowards(std::move(onArrival), /*applyMeldScale=*/false, /*activeOnReach=*/false);
}

void UIManager::ArrangeCardsAnimation(const Cards& /*hand*/, Seat seat, Callback callback) {
    uiPlayers[seat]->RearrangeCardsOnHand(std::move(callback), {});
}

void UIManager::DealCardFromDeckAnimation(const Cards& /*hand*/, const CardPtr& card, Seat seat) {
    BeginAnimation(CardAnimation::Default);
    uiPlayers[seat]->TakeCardInHand(deckButton->GetObject(), card, 0, Side::Back);
    FlyDrawnCard(seat);
}

void UIManager::DealCardFromDiscardAnimation(const Cards& /*hand*/, const CardPtr& card, Seat seat,
                                             Callback onCreateCard) {
    BeginAnimation(CardAnimation::Default);
    uiPlayers[seat]->TakeCardInHand(cardOnTableButton->GetObject(), card, 0, Side::Face);
    if (onCreateCard) onCreateCard();
    FlyDrawnCard(seat);
}

void UIManager::FlyDrawnCard(Seat seat) {
    PlaySound(SoundEffect::Draw);
    if (seat == Seat::User) {
        uiPlayers.user->RearrangeCardsOnHand(Guarded([this] { AwaitDiscard(); }), {});
    } else {
        ShowWhoIfPlaying(seat);
        uiPlayers.opponent->RearrangeCardsOnHand(nullptr, {});
    }
}

void UIManager::AwaitDiscard() {
    BlockInteractions(false);
    ChangeUIState(State::throwCard);
}

void UIManager::RemoveOrRecoverCardFromPlayer(const CardPtr& card, Callback callback, Seat seat) {
    BeginAnimation(CardAnimation::Default);
    PlaySound(SoundEffect::Discard);
    uiPlayers[seat]->PlayCardFromHand(card, std::move(callback));
}

void UIManager::ReshuffleAnimation(Callback callback) {
    RemainingCardsInDeck(0, false);
    UpdateDeadwood(0, Seat::User, false);
    ChangeUIState(State::AIsTurn);
    BeginAnimation(CardAnimation::ReshuffleCards);
    PlaySound(SoundEffect::Shuffle);

    uiPlayers.opponent->ReshuffleCards(nullptr);
    uiPlayers.user->ReshuffleCards(std::move(callback));

    const CardPtr top = cardsOnTable->ShownCard();
    if (!top) return;
    CarryCard(top, DiscardPlace(), StockPlace(), nullptr);
    uiCardTool->ShowCard(*top);
    uiCardTool->FlipCard(false);
    PlayCardOnTable(nullptr);
}
