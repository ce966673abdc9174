#pragma once

#include <cstddef>
#include <vector>

#include "game/card.h"

/// A run: consecutive faces of one suit, ace low, in ascending order.
struct CardSequence {
    explicit CardSequence(Cards cards);

    /// Whether the card fits at either end.
    bool CanAddCard(const CardPtr& card) const;
    void AddCard(CardPtr card);
    /// Marks the run dirty when it holds the card.
    bool ContainsCard(const CardPtr& card);
    void CalculateScore();

    Cards cards;
    bool isDirty = false;
    int score = 0;  ///< As of the last `CalculateScore`; 0 for fewer than three cards.
};

/// A set: cards of one face.
struct CardSet {
    explicit CardSet(Cards cards);

    bool CanAddCard(const CardPtr& card) const { return card->face == face; }
    void AddCard(CardPtr card);
    /// Whether the set shares a card with the run.
    bool ContainsCards(const CardSequence& seq) const;
    /// The same, and remembers a run that does by its position.
    bool ContainsCards(const CardSequence& seq, std::size_t seqPos);
    void RemoveSameCardsFromSequence(const CardSequence& sequence);
    void CalculateScore();
    /// What the set would score without these cards.
    int CalculateScore(const Cards& ignoringCards) const;

    Faces face;
    Cards cards;
    std::vector<std::size_t> dirtyCards;  ///< The positions of the runs that compete for one of its cards.
    bool isDirty = false;
    int score = 0;  ///< As of the last `CalculateScore`; 0 for fewer than three cards.
};

using CardSequences = std::vector<CardSequence>;
using CardSets = std::vector<CardSet>;
