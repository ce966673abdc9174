/*
 * Checks how cards are written, sorted and dealt, comparing hands as notation but dealt and reset
 * cards by pointer.
 */
#include <bit>

#include <gtest/gtest.h>

#include "game/card_mask.h"
#include "game/card_notation.h"
#include "game/comparers.h"
#include "game/deck.h"

namespace {

TEST(Cards, AreNamedAndSorted) {
    Cards cards = ParseCards("KH 2S 10D 2D AC");
    EXPECT_EQ(cards[0]->ToString(), "K of H");
    EXPECT_EQ(cards[1]->ToString(), "two of S");

    // Sorts by suit first (D, H, C, S), then by face; the face comparer swaps these keys. The ace
    // is low.
    SortWith<CardsComparer>(cards);
    EXPECT_EQ(NotationOf(cards), "2D 10D KH AC 2S");
    SortWith<CardsFaceComparer>(cards);
    EXPECT_EQ(NotationOf(cards), "AC 2D 2S 10D KH");
}

TEST(Cards, BadNotationIsRefused) {
    for (const char* text : {"D", "1D", "11S", "7X", "7d", "7D 7D"}) {
        EXPECT_THROW(ParseCards(text), std::invalid_argument) << text;
    }
}

TEST(Deck, DealsTheWholePackFromTheTop) {
    Deck deck;
    const Deck before = deck;
    for (const CardPtr& card : before.remainingCards()) EXPECT_EQ(deck.DealCard(), card);

    EXPECT_EQ(deck.DealCard(), nullptr);
    EXPECT_EQ(deck.DealtCards(), before.remainingCards());
    // Fifty-two distinct bits rule out a duplicate card, which a count alone would miss.
    EXPECT_EQ(std::popcount(MaskOf(deck.DealtCards())), 52);
}

TEST(Deck, ResetClearsTheOldCardsAndMakesNewOnes) {
    Deck deck;
    deck.RemoveCardFromDeck(Faces::Q, Suits::S);
    ASSERT_EQ(NotationOf(deck.DealtCards()), "QS");
    const CardPtr old = deck.DealtCards().front();
    old->meld = Melds::SameSuit;
    old->canBeDiscarded = false;

    deck.Reset();
    EXPECT_TRUE(!old->IsMelded() && old->canBeDiscarded);
    // The new pack has its own queen of spades, so this compares identity, not face and suit.
    EXPECT_FALSE(Holds(deck.remainingCards(), old));
    EXPECT_EQ(deck.StockSize(), 52);
    EXPECT_TRUE(deck.DealtCards().empty());
}

}  // namespace
