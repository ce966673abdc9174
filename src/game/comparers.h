#pragma once

#include <algorithm>
#include <compare>
#include <utility>

#include "game/card.h"
#include "game/meld.h"

/// By suit, then face.
struct CardsComparer {
    static std::strong_ordering Compare(const CardPtr& x, const CardPtr& y) {
        return std::pair(x->suit, x->face) <=> std::pair(y->suit, y->face);
    }
};

/// By face, then suit.
struct CardsFaceComparer {
    static std::strong_ordering Compare(const CardPtr& x, const CardPtr& y) {
        return std::pair(x->face, x->suit) <=> std::pair(y->face, y->suit);
    }
};

/// The order in which a hand is shown: deadwood, then sets, then runs.
struct CardsSetsComparer {
    static std::strong_ordering Compare(const CardPtr& x, const CardPtr& y) {
        if (x->meld != y->meld) return x->meld <=> y->meld;
        return x->meld == Melds::SameSuit ? CardsComparer::Compare(x, y) : CardsFaceComparer::Compare(x, y);
    }
};

struct CardQuantityComparerSeq {
    static std::strong_ordering Compare(const CardSequence& x, const CardSequence& y) {
        return x.cards.size() <=> y.cards.size();
    }
};

struct CardQuantityComparerSet {
    static std::strong_ordering Compare(const CardSet& x, const CardSet& y) {
        return x.cards.size() <=> y.cards.size();
    }
};

template <class Comparer>
void SortWith(auto& items) {
    std::ranges::sort(items, [](const auto& x, const auto& y) { return Comparer::Compare(x, y) < 0; });
}
