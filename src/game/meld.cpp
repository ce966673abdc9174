#include "game/meld.h"

#include <algorithm>
#include <utility>

#include "game/comparers.h"
#include "game/rules.h"

namespace {

int MeldScore(const Cards& cards) {
    if (cards.size() < Rules::smallestMeld) return 0;
    int score = 0;
    for (const CardPtr& card : cards) score += Rules::PointsOfCards(card->face);
    return score;
}

}  // namespace

CardSequence::CardSequence(Cards cards) : cards(std::move(cards)) {
    CalculateScore();
}

bool CardSequence::CanAddCard(const CardPtr& card) const {
    return card->suit == cards.front()->suit &&
           (card->Rank() + 1 == cards.front()->Rank() || card->Rank() == cards.back()->Rank() + 1);
}

void CardSequence::AddCard(CardPtr card) {
    cards.push_back(std::move(card));
    SortWith<CardsComparer>(cards);
}

bool CardSequence::ContainsCard(const CardPtr& card) {
    if (!Holds(cards, card)) return false;
    isDirty = true;
    return true;
}

void CardSequence::CalculateScore() {
    score = MeldScore(cards);
}

CardSet::CardSet(Cards cards) : face(cards.front()->face), cards(std::move(cards)) {
    CalculateScore();
}

void CardSet::AddCard(CardPtr card) {
    cards.push_back(std::move(card));
}

bool CardSet::ContainsCards(const CardSequence& seq) const {
    return std::ranges::any_of(cards, [&](const CardPtr& card) { return Holds(seq.cards, card); });
}

bool CardSet::ContainsCards(const CardSequence& seq, std::size_t seqPos) {
    if (!ContainsCards(seq)) return false;
    isDirty = true;
    dirtyCards.push_back(seqPos);
    return true;
}

void CardSet::RemoveSameCardsFromSequence(const CardSequence& sequence) {
    std::erase_if(cards, [&](const CardPtr& card) { return Holds(sequence.cards, card); });
}

void CardSet::CalculateScore() {
    score = MeldScore(cards);
}

int CardSet::CalculateScore(const Cards& ignoringCards) const {
    Cards left = cards;
    std::erase_if(left, [&](const CardPtr& card) { return Holds(ignoringCards, card); });
    return MeldScore(left);
}
