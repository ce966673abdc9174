#pragma once

#include "game/card.h"
#include "game/hand_analysis.h"
#include "game/seat.h"

class Game;

/// Makes the computer opponent's decisions, and by the same rules the user's hints.
class PlayerAI {
public:
    /// The higher the level, the more often it plays its full tree of rules.
    PlayerAI(Game& game, int level, Seat playerIndex);

    void Reset();
    void AnalyseCards(const Cards& hand);
    /// The other seat took this card from the discard pile.
    void IncreaseThreat(CardPtr takenCard);

    /// Takes the upcard or passes.
    void PassOrGetCard(const CardPtr& tablecard);
    /// Takes the discard or draws from the stock.
    void GetCard(const CardPtr& tablecard, bool isFillingInAMeld);
    /// Whether to knock, given that the hand allows it.
    bool ShouldAICheck(int deadwoodWithoutMax, int deadwood) const;
    /// Chooses the discard, which is never the card just taken from the pile, and forgets it.
    CardPtr ChooseCardToThrow();

    bool PassOrGetCardHint(const CardPtr& tablecard) const;
    bool GetCardFromDeckOrTableHint(const CardPtr& tablecard, bool isFillingInAMeld) const;
    CardPtr ChooseCardToThrowHint() const;

private:
    /// The simple tree takes a discard only for a meld, and knocks as soon as it may.
    enum class Tree { Full, Simple };

    void BeginDecision();
    void ChooseTree();
    bool IsCardSmallerThanCard(const Card& card1, const Card& card2) const;
    CardPtr ChooseMeldCardToThrow() const;
    void TakeTableCard();

    Game* game;
    int level;
    Seat playerIndex;
    int roundMinMoves;   ///< It never knocks before this turn,
    int roundRandomMax;  ///< and may hold back for up to this many more.

    int rounds = 0;  ///< The dealer's turn at the last draw.
    Tree aiTree = Tree::Full;
    HandAnalysis analysis;
    Cards enemyCards;
};
