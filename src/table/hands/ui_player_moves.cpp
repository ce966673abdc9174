/*
 * Moves the user's cards between pool, hand, stock and discard pile, with helpers the opponent's
 * hand shares. A move has the same stages throughout: take or return a view, set its ghost as the
 * goal, then place it there at once or let it fly. A card played goes through FlyToDiscardPile to
 * PlayCardCallback, which lays it on the pile and closes up the hand. The coroutines report their
 * end through the callback, which may be empty.
 */
#include <algorithm>

#include "table/hands/cards_in_hand_alignment.h"
#include "table/hands/ui_player.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"

namespace {

constexpr double PollSeconds = 0.1;
constexpr double LongestWait = 5;

}  // namespace

UICardButton& UIPlayer::TakeFromPool(std::size_t index) {
    // Throws if the pool is empty.
    const Ref<UICardButton> view = playerCardsPool.at(0);
    playerCardsPool.erase(playerCardsPool.begin());
    // An index past the end is brought back to it: 12 in a hand of 9 inserts at 9.
    playerCards.insert(playerCards.begin() + static_cast<std::ptrdiff_t>(std::min(index, playerCards.size())), view);
    // The view comes out hidden and without a card; the caller has to place it, fill it and show
    // it again.
    view->SetActive(false);
    view->Reset();
    view->SetCard(nullptr);
    return *view;
}

// Takes the view by value because callers pass elements of playerCards, which the erase would
// otherwise pull from under the reference.
UICardButton& UIPlayer::ReturnToPool(Ref<UICardButton> view) {
    std::erase(playerCards, view);
    playerCardsPool.push_back(view);
    view->HideMeldColor();
    return *view;
}

Ref<UICardButton> UIPlayer::ViewOrFirst(const CardPtr& card) const {
    const Ref<UICardButton> view = ReturnUICardButtonOfCard(card);
    // Falls back on the first view when none has the card, so the hand must not be empty.
    return view ? view : playerCards.at(0);
}

void UIPlayer::SetGhosts(const Cards& hand, bool considerMelds) {
    const auto count = static_cast<int>(playerCards.size());
    for (int index = 0; const CardPtr& card : hand) {
        if (const auto view = ReturnUICardButtonOfCard(card)) {
            const Vec2 position = alignmentController->ReturnLocalPosition(hand, index);
            // The match went by face and suit, so the view is given this hand's own object, whose
            // marks, such as canBeDiscarded, may differ.
            view->SetCard(card);
            view->SetGhost({position, alignmentController->ReturnRotation(count, index), ghostSize}, considerMelds);
            view->cardIndexInHand = index;
            view->GetObject().SetSiblingIndex(index);
        }
        // Counts cards without a view too, which leaves their place in the row open.
        ++index;
    }
    // Brings the views into the order of the hand, which later loops and
    // CombineCardButtonsWithCardsInHand go by.
    std::ranges::sort(playerCards, {}, [](const Ref<UICardButton>& view) { return view->cardIndexInHand; });
}

void UIPlayer::UpdateHand(const Cards& hand) {
    for (const CardPtr& card : hand) {
        // Adds a view per card without emptying the hand first, so it expects playerCards to be
        // empty.
        UICardButton& view = TakeFromPool(playerCards.size());
        view.SetCard(card);
        view.ShowCard(*card);
        view.UpdateMeldColor();
    }
    // Needs the cards set above, since it finds the views by them.
    SetGhosts(hand, true);
    for (const auto& view : playerCards) {
        view->SetTransformOfGhost();
        view->SetActive(true);
    }
    RefreshAllCardSize(true);
}

void UIPlayer::TakeCardInHand(const Object& start, const CardPtr& card, int /*index*/, Side side) {
    UICardButton& view = TakeFromPool(playerCards.size());
    view.PlaceAt(CardPlace::Of(start));
    view.SetCard(card);
    side == Side::Face ? view.ShowCard(*card) : view.FaceDown();
}

void UIPlayer::PlayCardFromHand(const CardPtr& card, Callback callback) {
    CheckToHideMeldColor();
    FlyToDiscardPile(ReturnToPool(ViewOrFirst(card)), card, std::move(callback));
}

void UIPlayer::FlyToDiscardPile(UICardButton& view, const CardPtr& card, Callback callback) {
    view.SetGhost(Table().DiscardPlace());
    // The card is captured by itself because its view is already in the pool. PlayCardCallback is
    // virtual, so each kind of hand finishes the move in its own way.
    view.MoveTowards(Guarded([this, card, callback = std::move(callback)] { PlayCardCallback(card, callback); }),
                     /*applyMeldScale=*/false, /*activeOnReach=*/false);
}

void UIPlayer::PlayCardCallback(const CardPtr& card, Callback callback) {
    Table().LayCardOnPile(card);
    SetSpeed(CardAnimation::RearrangeHand);
    RearrangeCardsOnHand(std::move(callback), {});
}

void UIPlayer::ReturnCardFromHandToDeck(const CardPtr& card, Callback callback) {
    UICardButton& view = ReturnToPool(ViewOrFirst(card));
    view.SetGhost(Table().StockPlace());
    view.FlipCard(false);
    view.MoveTowards(nullptr, /*applyMeldScale=*/false, /*activeOnReach=*/false);
    // The hand closes up while the card is still flying, and the callback does not wait for that
    // flight because the view has left playerCards.
    RearrangeCardsOnHand(std::move(callback), {});
}

Task<> UIPlayer::RearrangeCardsOnHand(Callback callback, Arrangement how) {
    CheckToHideMeldColor();
    if (how.delay > 0) co_await Seconds(how.delay);
    // Read after the delay, so changes to the engine's hand in the meantime are included.
    SetGhosts(EnginesHand(), how.considerMelds);

    // A copy, because playerCards may change during the waits below.
    for (const auto& view : CardViews(playerCards)) {
        if (view->IsFlippedDown()) view->FlipCard(true);
        view->MoveTowards(nullptr, /*applyMeldScale=*/true, /*activeOnReach=*/true);
        view->SetActive(true);
        // With no time between cards the loop never pauses: they all set off together and without
        // the dealing sound.
        if (how.timeBetweenCardMoves <= 0) continue;
        Norvik::PlaySound(Norvik::SoundEffect::Deal);
        co_await Seconds(how.timeBetweenCardMoves);
    }
    co_await WaitForCards();
    if (callback) callback();
}

Task<> UIPlayer::MoveAllCardsTowardsGhosts(Callback callback, bool showMeldColor) {
    // No copy is needed here, as nothing waits inside the loop.
    for (const auto& view : playerCards) {
        if (view->IsFlippedDown()) view->FlipCard(true);
        view->SlideLoanCardTowards(nullptr, /*applyMeldScale=*/false, /*activeOnReach=*/true, showMeldColor);
    }
    co_await WaitForCards();
    if (callback) callback();
}

Task<> UIPlayer::SendCardsToStock() {
    for (const auto& view : CardViews(playerCards)) {
        if (!view->IsFlippedDown()) view->FlipCard(false);
        view->SetGhost(Table().StockPlace());
        view->MoveTowards(nullptr, /*applyMeldScale=*/false, /*activeOnReach=*/false);
        co_await Seconds(Table().animations.reshuffleCardsAnimation_TimeBetweenCards);
    }
}

Task<> UIPlayer::ReshuffleCards(Callback callback) {
    HideMeldColorOfAllCards();
    co_await SendCardsToStock();
    // The views must stay in playerCards until they land. Pooled any earlier, they would escape
    // IsAnimating and be hidden in mid-flight.
    co_await WaitForCards();
    while (!playerCards.empty()) ReturnToPool(playerCards.back()).SetActive(false);
    if (callback) callback();
}

Task<> UIPlayer::WaitForCards() {
    const double deadline = Time::Game() + LongestWait;
    // Each check is followed by a pause, even the one that finds the hand still. Cards that fly
    // for 0.25 seconds are seen moving at about 0, 0.1 and 0.2, found still at 0.3, and the wait
    // ends near 0.4. The deadline keeps a view that never stops from holding back the callback.
    for (bool wasMoving = true; wasMoving && Time::Game() < deadline;) {
        wasMoving = IsAnimating();
        co_await Seconds(PollSeconds);
    }
}
