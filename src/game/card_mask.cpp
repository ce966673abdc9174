#include "game/card_mask.h"

#include <bit>

#include "game/rules.h"

namespace {

constexpr CardMask everySuit = 0x0001'0001'0001'0001;

constexpr CardMask LowestCard(CardMask cards) {
    return cards & -cards;
}

int PointsOf(CardMask cards) {
    int points = 0;
    for (; cards != 0; cards ^= LowestCard(cards)) {
        points += Rules::PointsOfCards(static_cast<Faces>(std::countr_zero(cards) % 16));
    }
    return points;
}

constexpr CardMask CardsInRuns(CardMask cards) {
    const CardMask firstOfThree = cards & cards >> 1 & cards >> 2;
    return firstOfThree | firstOfThree << 1 | firstOfThree << 2;
}

/// One bit, at its rank, for each face that is held in three suits or four.
constexpr CardMask FacesOfSets(CardMask cards) {
    const CardMask d = cards, h = cards >> 16, c = cards >> 32, s = cards >> 48;
    return ((d & h & (c | s)) | (c & s & (d | h))) & 0xFFFF;
}

/// Once the sets are chosen, it is best to put everything else that can go into a run there. So only the sets are
/// searched: for each undecided face no set, all of its cards, or all but one of four.
MaskSplit BestSplit(CardMask hand, CardMask sets, CardMask undecidedFaces) {
    if (undecidedFaces == 0) {
        const CardMask runs = CardsInRuns(hand & ~sets);
        return {sets, runs, PointsOf(hand & ~sets & ~runs)};
    }

    const CardMask face = LowestCard(undecidedFaces);
    const auto with = [&](CardMask set) { return BestSplit(hand, sets | set, undecidedFaces ^ face); };
    MaskSplit best = with(0);
    const auto consider = [&](CardMask set) {
        if (const MaskSplit split = with(set); split.deadwood < best.deadwood) best = split;
    };

    const CardMask wholeSet = hand & face * everySuit;
    consider(wholeSet);
    if (std::popcount(wholeSet) == 4) {
        for (CardMask spare = wholeSet; spare != 0; spare ^= LowestCard(spare)) consider(wholeSet ^ LowestCard(spare));
    }
    return best;
}

}  // namespace

MaskSplit LeastDeadwoodSplit(CardMask hand) {
    return BestSplit(hand, 0, FacesOfSets(hand));
}
