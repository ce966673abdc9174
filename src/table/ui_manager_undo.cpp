#include <span>

#include "game/game.h"
#include "table/hands/ui_player.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"

using Side = UIPlayer::Side;

namespace {

constexpr double AfterOpponentsDiscard = 0.3;
constexpr double AfterOpponentsDraw = 0.6;

/// The card that the last move's discard lies on, or null. A draw from the discard pile only replaces its top, so that
/// is the card which was on top at the latest draw from the stock.
CardPtr CardUnderLastDiscard(std::span<const Move> moves) {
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

Task<> UIManager::UndoMoves(Callback callback, Moves history) {
    if (history.back().playerPlaying == Seat::Opponent) {
        co_await UndoEnemyMove(history.back(), CardUnderLastDiscard(history));
        history.pop_back();
    }
    if (history.empty()) co_return EndUndoAnimation(callback);
    UndoPlayerMove(history.back(), CardUnderLastDiscard(history),
                   Guarded([this, callback] { EndUndoAnimation(callback); }));
}

Task<> UIManager::UndoEnemyMove(Move target, CardPtr uncovered) {
    if (target.getCardFrom == CardSource::Passed) co_return;
    UIPlayer& hand = *uiPlayers.opponent;

    Norvik::PlaySound(Norvik::SoundEffect::Draw);
    hand.TakeCardInHand(*discardCardsRect, target.thrownCard, static_cast<int>(hand.playerCards.size()), Side::Face);
    PlayCardOnTable(uncovered);
    hand.RearrangeCardsOnHand(nullptr, {});
    co_await Seconds(AfterOpponentsDiscard);

    UndoDraw(hand, target, nullptr);
    co_await Seconds(AfterOpponentsDraw);
}

void UIManager::UndoPlayerMove(const Move& target, const CardPtr& uncovered, Callback then) {
    if (target.getCardFrom == CardSource::Passed) return then();
    UIPlayer& hand = *uiPlayers.user;
    if (!target.thrownCard) return UndoDraw(hand, target, std::move(then));

    Dealer& dealer = Game::Manager().dealer;
    dealer.GivePlayedCardToPlayerIngoringGameFlow(target.thrownCard);
    if (target.getCardFrom == CardSource::DiscardPile) dealer.ReturnPlayer(Seat::User).SetNewestCard(target.tableCard);

    Norvik::PlaySound(Norvik::SoundEffect::Draw);
    hand.TakeCardInHand(*discardCardsRect, target.thrownCard, 0, Side::Face);
    PlayCardOnTable(uncovered);
    hand.RearrangeCardsOnHand(Guarded([this, then = std::move(then)] {
                                  AwaitDiscard();
                                  then();
                              }),
                              {});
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
