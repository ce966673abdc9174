#include "game/deck.h"

#include <algorithm>
#include <utility>

#include "platform/core/random.h"

Deck::Deck() {
    Reset();
}

Deck::Deck(Cards stock, Cards dealt) : deck(std::move(stock)), discardPile(std::move(dealt)) {}

void Deck::Reset() {
    for (const CardPtr& card : discardPile) card->Reset();
    discardPile.clear();
    deck.clear();
    PopulateDeck();
    Shuffle();
}

void Deck::PopulateDeck() {
    for (const Suits suit : {Suits::D, Suits::H, Suits::C, Suits::S}) {
        for (int rank = static_cast<int>(Faces::A); rank <= static_cast<int>(Faces::K); ++rank) {
            deck.push_back(std::make_shared<Card>(static_cast<Faces>(rank), suit));
        }
    }
}

void Deck::Shuffle() {
    Random::Shuffle(deck);
}

CardPtr Deck::DealCard() {
    return deck.empty() ? nullptr : Deal(deck.begin());
}

void Deck::RemoveCardFromDeck(Faces face, Suits suit) {
    const auto found =
        std::ranges::find_if(deck, [&](const CardPtr& card) { return card->face == face && card->suit == suit; });
    if (found != deck.end()) Deal(found);
}

CardPtr Deck::Deal(Cards::iterator position) {
    discardPile.push_back(*position);
    deck.erase(position);
    return discardPile.back();
}
