#pragma once

#include "table/hands/ui_player.h"

/// The opponent's hand: an even fan of backs, which tells nothing about the cards.
class UIEnemyPlayer final : public UIPlayer {
public:
    UIEnemyPlayer() : UIPlayer(Seat::Opponent) {}

    void UpdateHand(const Cards& hand) override;
    void TakeCardInHand(const Object& start, const CardPtr& card, int index, Side side) override;
    void PlayCardFromHand(const CardPtr& card, Callback callback) override;
    void ReturnCardFromHandToDeck(const CardPtr& card, Callback callback) override;
    /// Calls back as soon as the last card has set off.
    Task<> RearrangeCardsOnHand(Callback callback, Arrangement how) override;
    Task<> ReshuffleCards(Callback callback) override;
    void ShowMyTurnUIFeedback(bool /*myTurn*/) override {}

private:
    void PlayCardCallback(const CardPtr& card, Callback callback) override;
    void SetEvenGhosts();
};
