/*
 * Plays the latest moves backwards on the table: the opponent's, if it came last, and then the
 * user's. UndoMoveAnimation starts the coroutine UndoMoves, which paces the opponent's cards by
 * timed waits and then drops that move from its own copy of the history. The user's move runs on
 * callbacks instead and ends in EndUndoAnimation, which unblocks input and reports to the caller.
 * The history must hold at least one move.
 */
#include <span>

#include "table/hands/ui_player.h"
#include "table/the_dealer.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"

using Side = UIPlayer::Side;

namespace {

constexpr double AfterOpponentsDiscard = 0.3;
constexpr double AfterOpponentsDraw = 0.6;

/// The card that the last move's discard lies on, or null. A draw from the discard pile only replaces its top, so that
/// is the card which was on top at the latest draw from the stock.
CardPtr CardUnderLastDiscard(std::span<const Move> moves) {
    // With a 7 on top, one player draws from the stock and throws a 9; the next takes the 9 and
    // throws a king. The search passes over the second move and returns the first one's tableCard,
    // the 7, which is what the king lies on.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        if (move->getCardFrom == CardSource::Stock) return move->tableCard;
    }
    return nullptr;
}

}  // namespace

void UIManager::UndoMoveAnimation(Callback callback, const Moves& history) {
    ChangeUIState(State::AIsTurn);
    BeginAnimation(CardAnimation::Undo);
    UndoMoves(std::move(callback), history);
}

// The history is taken by value because the coroutine reads and shortens it after waits, when the
// caller's own may be gone.
Task<> UIManager::UndoMoves(Callback callback, Moves history) {
    if (history.back().playerPlaying == Seat::Opponent) {
        co_await UndoEnemyMove(history.back(), CardUnderLastDiscard(history));
        history.pop_back();
    }
    Step2UndoAnimation(history, std::move(callback));
}

/// The user's own move, which is now the last one.
void UIManager::Step2UndoAnimation(const Moves& history, Callback callback) {
    // Nothing is left if the opponent's move was the only one.
    if (history.empty()) return EndUndoAnimation(callback);
    UndoPlayerMove(history.back(), CardUnderLastDiscard(history),
                   Guarded([this, callback] { EndUndoAnimation(callback); }));
}

Task<> UIManager::UndoEnemyMove(Move target, CardPtr uncovered) {
    if (target.getCardFrom == CardSource::Passed) co_return;
    // Play runs draw, then discard, so the undo returns the discard first.
    ReturnCardToDiscardAnimationUndo(target.thrownCard, uncovered);
    co_await Seconds(AfterOpponentsDiscard);
    // No callback is given, as the wait below decides when the next step starts.
    UndoDraw(*uiPlayers.opponent, target, nullptr);
    co_await Seconds(AfterOpponentsDraw);
}

void UIManager::UndoPlayerMove(const Move& target, const CardPtr& uncovered, Callback then) {
    if (target.getCardFrom == CardSource::Passed) return then();
    // Without a discard the draw itself is taken back. With one, only the discard is: the user
    // keeps the drawn card and is asked to throw again.
    if (!target.thrownCard) return UndoDraw(*uiPlayers.user, target, std::move(then));

    Dealer& dealer = TheDealer();
    dealer.GivePlayedCardToPlayerIngoringGameFlow(target.thrownCard);
    if (target.getCardFrom == CardSource::DiscardPile) dealer.ReturnPlayer(Seat::User).SetNewestCard(target.tableCard);
    DealCardFromDiscardUndoAnimation(target.thrownCard, uncovered, std::move(then));
}

void UIManager::ReturnCardToDiscardAnimationUndo(const CardPtr& card, const CardPtr& uncovered) {
    TakeDiscardBack(*uiPlayers.opponent, card, uncovered);
    uiPlayers.opponent->RearrangeCardsOnHand(nullptr, {});
}

void UIManager::DealCardFromDiscardUndoAnimation(const CardPtr& card, const CardPtr& uncovered, Callback then) {
    TakeDiscardBack(*uiPlayers.user, card, uncovered);
    auto onArrival = Guarded([this, then = std::move(then)] { DealCardFromDiscardUndoAnimationEnd(then); });
    uiPlayers.user->RearrangeCardsOnHand(std::move(onArrival), {});
}

void UIManager::DealCardFromDiscardUndoAnimationEnd(const Callback& then) {
    // Comes before then(), which leads to EndUndoAnimation and so unblocks input.
    AwaitDiscard();
    then();
}

void UIManager::TakeDiscardBack(UIPlayer& hand, const CardPtr& card, const CardPtr& uncovered) {
    Norvik::PlaySound(Norvik::SoundEffect::Draw);
    // The hand's size is the index after its last card, so the card joins at the end.
    hand.TakeCardInHand(*discardCardsRect, card, static_cast<int>(hand.playerCards.size()), Side::Face);
    PlayCardOnTable(uncovered);
}

void UIManager::UndoDraw(UIPlayer& hand, const Move& target, Callback then) {
    Norvik::PlaySound(Norvik::SoundEffect::Discard);
    if (target.getCardFrom == CardSource::DiscardPile) return hand.PlayCardFromHand(target.tableCard, std::move(then));
    hand.ReturnCardFromHandToDeck(target.deckCard, std::move(then));
    RemainingCardsInDeck(target.deckRemainingCards, true);
}

void UIManager::EndUndoAnimation(const Callback& callback) {
    BlockInteractions(false);
    callback();
    ShowPowerUps();  // only now does the engine know what is left to undo
}
