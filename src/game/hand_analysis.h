#pragma once

#include <vector>

#include "game/card.h"

/// Whether two cards have one face, or one suit and faces at most `link` apart.
bool CheckForLink(const Card& card1, const Card& card2, int link);

/// An unmatched card, and how near it is to becoming part of a meld.
struct AICard {
    bool CompletesSet(const CardPtr& targetCard) const;
    bool CompletesSeq(const CardPtr& targetCard) const;

    CardPtr card;
    Cards links;               ///< The other unmatched cards within distance 2.
    int firstDegreeLinks = 0;  ///< How many lie within distance 1.
    int dangerLinks = 0;       ///< How many of the other seat's pick-ups lie within distance 2.
};

/// What the computer knows of a hand's unmatched cards, which it keeps in ascending order.
class HandAnalysis {
public:
    HandAnalysis() = default;
    /// `hand` is melded and sorted; `enemyCards` are those that the other seat took from the discard pile.
    HandAnalysis(const Cards& hand, const Cards& enemyCards);

    /// The highest card, or null. Of two with that face, the one that is safer and less promising.
    CardPtr BiggestCard() const;
    /// The highest card with no close neighbour, or null.
    CardPtr BiggestStrandedCard() const;
    bool IsBiggestCardFourOrLess() const;
    bool DoesCardCompleteNewMeld(const CardPtr& card) const;

    void RemoveCard(const CardPtr& card);

private:
    std::vector<AICard> cardsAnalysis;
};
