#pragma once

#include "game/card.h"
#include "game/melded_hand.h"
#include "game/player_ai.h"
#include "game/seat.h"

class Game;

/// One seat at the table: its hand, and the engine that plays it or, for the user, gives hints.
class Player : public MeldedHand {
public:
    Player(Game& game, Seat index, int level);

    void FindMatches() override;
    void CalculateDeadwood(bool updateDeadwoodText) override;

    void TakeCard(const CardPtr& card, bool fromDiscardPile);
    void SetNewestCard(CardPtr card);
    void EmptyHand();
    void Reset();
    /// The new engine studies the hand at once, since it may be asked to draw next.
    void SetAI(PlayerAI ai);
    void EnemyTookCardFromDiscard(CardPtr card) { AI.IncreaseThreat(std::move(card)); }

    // The user's turn.
    void InitializePlayerHandButtons();
    void PlayPassPhaseAsPlayer();
    void PlayCardAsPlayer();
    void CardWasChosen(CardPtr card);

    // The opponent's turn.
    void PlayPassPhase();
    void PlayCard();

    // Hints. None names a move that the rules refuse.
    /// True to take the upcard, false to pass.
    bool PassOrGetTableCardHint();
    /// True to take the discard, false to draw from the stock.
    bool GetDeckOrTableCardHint();
    /// The card to discard, or null to knock.
    CardPtr ChooseCardToThrowHint();

    const Seat index;

private:
    bool WantsToKnock();
    CardPtr GiveUp(CardPtr card);

    Game& game;
    PlayerAI AI;
};
