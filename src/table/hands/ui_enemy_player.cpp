/*
 * Runs the opponent's hand as a row of interchangeable backs. Views usually hold no card, so
 * layout goes by their number alone, and a view learns its card only when it is shown or played.
 * Cards taken wait hidden until RearrangeCardsOnHand sends them to their ghosts; cards that leave
 * go back to the pool first and then fly.
 */
#include "table/hands/ui_enemy_player.h"

#include "table/hands/cards_in_hand_alignment.h"
#include "table/ui_manager.h"

namespace {

/// How long the cards that are still on their way to the stock have left.
constexpr float VanishSeconds = 0.1F;

}  // namespace

void UIEnemyPlayer::SetEvenGhosts() {
    const auto count = static_cast<int>(playerCards.size());
    for (int index = 0; const auto& view : playerCards) {
        // The position comes first: its first request fits the width of the area, which
        // ReturnRotation reads without fitting it.
        const Vec2 position = alignmentController->ReturnEvenPosition(count, index);
        view->SetGhost({position, alignmentController->ReturnRotation(count, index), ghostSize});
        view->GetObject().SetSiblingIndex(index++);
    }
}

// Only the size of `hand` matters. Views are added until there are enough, but surplus ones are
// not removed.
void UIEnemyPlayer::UpdateHand(const Cards& hand) {
    while (playerCards.size() < hand.size()) TakeFromPool(playerCards.size()).FaceDown();
    SetEvenGhosts();
    for (const auto& view : playerCards) {
        view->SetTransformOfGhost();
        view->SetActive(true);
    }
}

void UIEnemyPlayer::TakeCardInHand(const Object& start, const CardPtr& card, int index, Side side) {
    // With no view free the card is silently left out, whereas the user's hand would throw in
    // TakeFromPool.
    if (playerCardsPool.empty()) return;
    UICardButton& view = TakeFromPool(static_cast<std::size_t>(index));
    view.PlaceAt(CardPlace::Of(start));
    if (side == Side::Face) return view.ShowCard(*card);

    // The card sets off with the user's back. The flag makes RearrangeCardsOnHand call
    // FaceDownAfterTime for it halfway through the flight.
    view.ShowSpecificBackground(Table().uiPlayers.user->cardBackgroundAddress);
    view.changeFaceDownBackground = true;
}

void UIEnemyPlayer::PlayCardFromHand(const CardPtr& card, Callback callback) {
    // Any view will do, so the last one is taken. It needs its card before the flip, since
    // TakeFromPool left it without one. On an empty hand the index wraps round and at() throws.
    UICardButton& view = ReturnToPool(playerCards.at(playerCards.size() - 1));
    view.SetCard(card);
    view.FlipCard(true);
    FlyToDiscardPile(view, card, std::move(callback));
}

void UIEnemyPlayer::PlayCardCallback(const CardPtr& card, Callback callback) {
    Table().LayCardOnPile(card);
    RearrangeCardsOnHand(std::move(callback), {});
}

void UIEnemyPlayer::ReturnCardFromHandToDeck(const CardPtr& /*card*/, Callback callback) {
    UICardButton& view = ReturnToPool(playerCards.at(0));
    view.SetGhost(Table().StockPlace());
    // The remaining cards close up only once this one has reached the stock; the user's hand
    // closes up at once.
    view.MoveTowards(Guarded([this, callback = std::move(callback)] { RearrangeCardsOnHand(callback, {}); }),
                     /*applyMeldScale=*/false, /*activeOnReach=*/false);
}

Task<> UIEnemyPlayer::RearrangeCardsOnHand(Callback callback, Arrangement how) {
    if (how.delay > 0) co_await Seconds(how.delay);
    SetEvenGhosts();
    // Loops over a copy, because playerCards may change while the coroutine waits between two
    // cards.
    for (const auto& view : CardViews(playerCards)) {
        if (!view->IsFlippedDown()) view->FlipCard(false);
        view->MoveTowards(nullptr, /*applyMeldScale=*/false, /*activeOnReach=*/true);
        view->SetActive(true);
        if (view->changeFaceDownBackground) view->FaceDownAfterTime(view->animationDuration() / 2);
        if (how.timeBetweenCardMoves > 0) co_await Seconds(how.timeBetweenCardMoves);
    }
    if (callback) callback();
}

/// It does not wait for the flights, so that the pool is full again before the user's reshuffle leads to a deal.
Task<> UIEnemyPlayer::ReshuffleCards(Callback callback) {
    // This only sends the views off. They stay in playerCards until the loop below pools and fades
    // them.
    co_await SendCardsToStock();
    while (!playerCards.empty()) Tween::Alpha(ReturnToPool(playerCards.back()).group, 0, VanishSeconds);
    // Lets the fade finish before the views are reset and hidden.
    co_await Seconds(VanishSeconds);
    for (const auto& view : playerCardsPool) {
        view->Reset();
        view->SetActive(false);
    }
    if (callback) callback();
}
