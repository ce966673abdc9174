#pragma once

#include "game/card.h"

/// The stock of one round. Copies share the card objects.
class Deck {
public:
    static constexpr int number_of_cards = 52;

    /// A new, shuffled pack.
    Deck();
    Deck(Cards stock, Cards dealt);

    /// Replaces all cards by a new, shuffled pack.
    void Reset();
    void PopulateDeck();
    void Shuffle();

    /// The top card, or null when the stock is empty.
    CardPtr DealCard();
    void RemoveCardFromDeck(Faces face, Suits suit);
    void CloneDeck(const Deck& prototype) { *this = prototype; }

    /// The stock, top card first.
    const Cards& remainingCards() const { return deck; }
    int StockSize() const { return static_cast<int>(deck.size()); }
    /// Every card handed out since the last `Reset`, in that order.
    const Cards& DealtCards() const { return discardPile; }

private:
    CardPtr Deal(Cards::iterator position);

    Cards deck;
    Cards discardPile;  ///< Not the pile on the table, which is the dealer's.
};
