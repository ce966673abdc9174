#pragma once

#include "game/card.h"
#include "game/meld.h"

/// How a seat that holds eleven cards may end the round.
enum class KnockKind { None = -1, Knock = 0, Gin = 1, BigGin = 2 };

/// A hand with its melds and its deadwood. It needs no table.
class MeldedHand {
public:
    MeldedHand() = default;
    explicit MeldedHand(Cards cards) : hand(std::move(cards)) {}
    virtual ~MeldedHand() = default;

    /// Finds the best melds, marks the cards, counts the deadwood and sorts the hand.
    virtual void FindMatches();
    /// Counts the deadwood by the marks that the cards carry.
    virtual void CalculateDeadwood(bool updateDeadwoodText);
    void SortHand();

    KnockKind KnockTest() const;
    /// The knocker's discard: removes the card that leaves the least deadwood, and melds the rest anew. Null, and
    /// nothing is removed, when every card is melded.
    CardPtr ThrowBiggestUnmatchedCard();
    /// The discard, melded or not, that leaves the least deadwood; the highest card that may be discarded when the
    /// hand is short of eleven. It stays in the hand.
    CardPtr ThrowBiggestNoNewCard() const;

    bool CheckIfCanAddCardToAMeld(const CardPtr& targetCard) const;
    /// Lays the defender's deadwood off on this hand's melds, and returns those cards. They stay in the defender's
    /// hand, marked as melded.
    Cards CheckIfCanAddCardsToMelds(const Cards& otherPlayersCards);

    const CardSequences& ReturnFinalSequences() const { return finalSequences; }
    const CardSets& ReturnFinalSets() const { return finalSets; }

    Cards hand;
    CardPtr newestCard;  ///< Taken from the discard pile this turn, so it may not be discarded.
    int deadwood = 0;
    int deadwoodWithoutBiggestCard = 0;  ///< With eleven cards, the least that a legal discard can leave.
    int maxScore = 0;                    ///< The melded points.

private:
    struct Discard {
        CardPtr card;
        int deadwoodLeft = 0;
    };

    void MarkMelds();
    Discard BestDiscard() const;

    CardSets finalSets;
    CardSequences finalSequences;
};
