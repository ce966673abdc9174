#include "game/meld_finder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/card_mask.h"
#include "game/comparers.h"
#include "game/rules.h"

namespace {

/// The end of the run that starts at `first`.
Cards::const_iterator FindAvailableSequence(Cards::const_iterator first, Cards::const_iterator end) {
    const auto last = std::adjacent_find(first, end, [](const CardPtr& card, const CardPtr& next) {
        return next->suit != card->suit || next->Rank() != card->Rank() + 1;
    });
    return last == end ? end : last + 1;
}

/// The longest runs among cards that are sorted by suit and face.
CardSequences FindSequences(const Cards& sorted) {
    CardSequences runs;
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto end = FindAvailableSequence(first, sorted.end());
        if (std::cmp_greater_equal(end - first, Rules::smallestMeld)) runs.emplace_back(Cards(first, end));
        first = end;
    }
    return runs;
}

Cards Only(const Cards& cards, auto isKept) {
    Cards kept;
    kept.reserve(cards.size());
    std::ranges::copy_if(cards, std::back_inserter(kept), isKept);
    return kept;
}

Cards Within(const Cards& cards, CardMask mask) {
    return Only(cards, [mask](const CardPtr& card) { return (MaskOf(*card) & mask) != 0; });
}

/// The whole sets, in the order in which their faces first occur.
CardSets FindSets(const Cards& cards) {
    std::array<std::size_t, static_cast<int>(Faces::K) + 1> held{};
    for (const CardPtr& card : cards) ++held[card->Rank()];

    CardSets sets;
    for (const CardPtr& card : cards) {
        if (std::exchange(held[card->Rank()], 0) < Rules::smallestMeld) continue;
        sets.emplace_back(Only(cards, [&](const CardPtr& other) { return other->face == card->face; }));
    }
    return sets;
}

CardSet Without(CardSet set, const CardSequence& run) {
    set.RemoveSameCardsFromSequence(run);
    set.CalculateScore();
    return set;
}

/// Tries the splits that a player would think of, most natural first, so that ties come out as expected.
class MeldFinder {
public:
    explicit MeldFinder(Cards hand) : sorted(std::move(hand)) {
        SortWith<CardsComparer>(sorted);
        runs = FindSequences(sorted);
        sets = FindSets(sorted);
        for (CardSet& set : sets) {
            for (std::size_t position = 0; position < runs.size(); ++position) {
                set.ContainsCards(runs[position], position);
            }
        }
    }

    Split Find() && {
        const bool nothingIsContested = std::ranges::none_of(sets, &CardSet::isDirty);
        if (nothingIsContested) return {std::move(sets), std::move(runs)};

        best = {.runs = runs};
        TryWholeSets();
        ManageSetsWithFourCards();
        TryEverySplit();
        return std::move(best);
    }

private:
    void Consider(Split split) {
        if (split.Score() > best.Score()) best = std::move(split);
    }

    CardSequences RunsOutside(CardMask taken) const { return FindSequences(Within(sorted, ~taken)); }

    void ConsiderSets(CardSets chosen) {
        CardMask taken = 0;
        for (const CardSet& set : chosen) taken |= MaskOf(set.cards);
        Consider({std::move(chosen), RunsOutside(taken)});
    }

    void TryWholeSets() {
        ConsiderSets(sets);
        if (sets.size() < 2) return;
        for (const CardSet& set : sets) ConsiderSets({set});
        if (sets.size() < 3) return;
        for (auto first = sets.begin(); first != sets.end(); ++first) {
            for (auto second = first + 1; second != sets.end(); ++second) ConsiderSets({*first, *second});
        }
    }

    /// A set of four can give one card to a run and still be a set.
    void ManageSetsWithFourCards() {
        const auto canLend = [](const CardSet& set) { return set.cards.size() == 4 && set.isDirty; };
        const auto lenders = std::ranges::count_if(sets, canLend);
        if (lenders == 0 || sets.size() > 2) return;
        if (lenders == 2) return LendFromBothSets();

        if (!canLend(sets.front())) std::swap(sets.front(), sets.back());
        if (sets.size() == 2 && sets.back().isDirty) return LendBesideContestedSet(sets.front(), sets.back());
        LendToBestRun(sets.front());
    }

    void LendToBestRun(const CardSet& lender) {
        const auto scoreOfRun = [this](std::size_t position) { return runs[position].score; };
        const CardSequence& borrower = runs[*std::ranges::max_element(lender.dirtyCards, {}, scoreOfRun)];

        Split split{sets, RunsOutside(MaskOf(lender.cards) | MaskOf(borrower.cards))};
        split.sets.front() = Without(lender, borrower);
        split.runs.push_back(borrower);
        Consider(std::move(split));
    }

    void LendBesideContestedSet(const CardSet& lender, const CardSet& other) {
        CardSequences kept;
        CardSequences borrowers;
        for (CardSequence& run : RunsOutside(MaskOf(other.cards))) {
            (lender.ContainsCards(run) ? borrowers : kept).push_back(std::move(run));
        }
        if (borrowers.empty()) return;

        kept.push_back(borrowers.back());
        Consider({{Without(lender, borrowers.back()), other}, std::move(kept)});
    }

    void LendFromBothSets() {
        const CardSequence& borrower = runs.size() > 1 && runs[1].score > runs[0].score ? runs[1] : runs[0];
        Consider({{Without(sets[0], borrower), Without(sets[1], borrower)}, {borrower}});
    }

    void TryEverySplit() {
        const MaskSplit least = LeastDeadwoodSplit(MaskOf(sorted));
        Consider({FindSets(Within(sorted, least.sets)), FindSequences(Within(sorted, least.runs))});
    }

    Cards sorted;
    CardSequences runs;  ///< All of the hand's, whether or not they share cards with `sets`.
    CardSets sets;
    Split best;
};

}  // namespace

int Split::Score() const {
    int score = 0;
    for (const CardSet& set : sets) score += set.score;
    for (const CardSequence& run : runs) score += run.score;
    return score;
}

Split FindBestSplit(const Cards& hand) {
    return MeldFinder(hand).Find();
}
