/*
 * Tests the meld finder, knocking and lay-offs, mostly by comparing cards in notation. Fixed hands
 * cover ties and overlapping melds, while BruteForce works out independent answers on 64-bit masks
 * for random hands and lists the fully melded ten-card hands. The Melded helpers set the newest
 * card before the search, since the best discard must not be that card. Masks become cards through
 * OrderedPack, whose order has to match the bit numbering.
 */
#include "game/melded_hand.h"

#include <bit>
#include <unordered_set>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/card_notation.h"
#include "game/deck.h"
#include "platform/core/random.h"

namespace {

MeldedHand Melded(Cards cards, CardPtr newest = nullptr) {
    MeldedHand hand(std::move(cards));
    hand.newestCard = std::move(newest);
    hand.FindMatches();
    return hand;
}

MeldedHand Melded(std::string_view notation) {
    return Melded(ParseCards(notation));
}

MeldedHand MeldedAfterTakingLast(std::string_view notation) {
    const Cards cards = ParseCards(notation);
    return Melded(cards, cards.back());
}

std::string MeldsOf(const MeldedHand& hand) {
    std::vector<std::string> melds;
    for (const CardSet& set : hand.ReturnFinalSets()) melds.push_back(NotationOf(set.cards));
    for (const CardSequence& run : hand.ReturnFinalSequences()) melds.push_back(NotationOf(run.cards));
    return fmt::to_string(fmt::join(melds, ", "));
}

/// Knows nothing of the finder: lists every meld of the pack, and tries them all. Bit 13 * suit + face - 1 is a card.
class BruteForce {
public:
    using Bits = std::uint64_t;

    BruteForce() {
        for (int face = 0; face < 13; ++face) {
            const Bits four = Bit(face) | Bit(face + 13) | Bit(face + 26) | Bit(face + 39);
            melds.push_back(four);
            for (int suit = 0; suit < 4; ++suit) {
                const int card = 13 * suit + face;
                melds.push_back(four ^ Bit(card));
                // Any longer run is made of these.
                for (int length = 3; length <= 5 && face + length <= 13; ++length) {
                    // The length limit keeps a run inside its suit. For length 3 and card 17 this
                    // is 0b111 shifted by 17: the 5, 6 and 7 of suit 1.
                    melds.push_back((Bit(length) - 1) << card);
                }
            }
        }
        // Filed under its lowest card because Deadwood settles the lowest card first; by then, a
        // meld starting lower has already had its turn.
        for (const Bits meld : melds) meldsFrom[std::countr_zero(meld)].push_back(meld);
    }

    static Bits BitsOf(const Cards& cards) {
        Bits bits = 0;
        for (const CardPtr& card : cards) bits |= Bit(13 * (static_cast<int>(card->suit) - 1) + card->Rank() - 1);
        return bits;
    }

    int Deadwood(Bits hand) const {
        if (hand == 0) return 0;
        const int lowest = std::countr_zero(hand);
        // The lowest card either stays loose, at no more than ten points, or begins a meld. For 2,
        // 3, 4 of one suit the loose branch ends at 2 + 3 + 4 = 9 and the meld at 0, so 0 is
        // returned.
        int least = std::min(lowest % 13 + 1, 10) + Deadwood(hand ^ Bit(lowest));
        for (const Bits meld : meldsFrom[lowest]) {
            if ((hand & meld) == meld) least = std::min(least, Deadwood(hand ^ meld));
        }
        return least;
    }

    // Taking melds in rising index order visits a combination once, but different combinations can
    // form the same hand, hence the set.
    void CollectFullyMelded(std::unordered_set<Bits>& hands, Bits hand = 0, std::size_t firstMeld = 0) const {
        const int size = std::popcount(hand);
        if (size == 10) hands.insert(hand);
        // A further meld has at least three cards, so from eight on it would pass ten.
        if (size > 7) return;
        for (std::size_t i = firstMeld; i < melds.size(); ++i) {
            if ((hand & melds[i]) == 0) CollectFullyMelded(hands, hand | melds[i], i + 1);
        }
    }

private:
    static Bits Bit(int index) { return Bits{1} << index; }

    std::vector<Bits> melds;
    std::array<std::vector<Bits>, 52> meldsFrom;
};

Cards OrderedPack() {
    Deck deck({}, {});
    deck.PopulateDeck();
    return deck.remainingCards();
}

TEST(MeldFinder, SplitsHands) {
    // With 5D 5C either choice leaves ten points (5 + 5 or 4 + 6); with 6D 6C the run would leave
    // 12 and the set 9. Runs neither go round from king to ace nor cross into another suit.
    const std::pair<const char*, const char*> cases[] = {
        {"3S AS 2S", "AS 2S 3S"},
        {"QS KS AS", ""},
        {"QD KD AH 2H", ""},
        {"4H 5H 6H 7H 8H 9H", "4H 5H 6H 7H 8H 9H"},
        {"KD KH KC 10S JS QS", "KD KH KC, 10S JS QS"},
        {"5D 5C 4H 5H 6H", "4H 5H 6H"},  // a tie goes to the run
        {"6D 6C 4H 5H 6H", "6D 6H 6C"},
        {"7D 7H 7C 7S 5H 6H", "7D 7C 7S, 5H 6H 7H"},
        {"7D 7H 7C 7S 4H 5H 6H", "7D 7H 7C 7S, 4H 5H 6H"},  // a tie keeps the set whole
        {"3D 3H 3C 7D 7H 7C 7S 5S 6S", "7D 7H 7C, 3D 3H 3C, 5S 6S 7S"},
        {"4D 4H 4C 2D 3D 7D 7H 7C 7S 5S 6S", "7D 7H 7C, 4D 4H 4C, 5S 6S 7S"},
        {"5D 5H 5C 5S 6D 6H 6C 6S 7H", "5D 5C 5S, 6D 6C 6S, 5H 6H 7H"},
        {"AD AH AC 2D 2H 2C 2S 3C", "2D 2H 2S, AC 2C 3C"},
        {"7D 8D 9D 10D 10H 10C 10S JS QS", "10D 10H 10C, 7D 8D 9D, 10S JS QS"},
    };
    for (const auto& [hand, melds] : cases) EXPECT_EQ(MeldsOf(Melded(hand)), melds) << hand;
}

TEST(MeldFinder, MarksAndSortsTheHand) {
    const MeldedHand hand = Melded("9H 4S KC 4D 7H 2S 4C 8H 4H");
    EXPECT_EQ(NotationOf(hand.hand), "2S KC 4D 4H 4C 4S 7H 8H 9H");
    // The loose 2S and KC cost 2 + 10. Throwing the king leaves 2, and 40 is the melded points: 16
    // for the fours and 24 for the run.
    EXPECT_EQ(hand.deadwood, 12);
    EXPECT_EQ(hand.deadwoodWithoutBiggestCard, 2);
    EXPECT_EQ(hand.maxScore, 40);
    EXPECT_TRUE(hand.hand[2]->meld == Melds::SameFace && hand.hand[2]->meldId == 0);
    EXPECT_TRUE(hand.hand[8]->meld == Melds::SameSuit && hand.hand[8]->meldId == 1);
}

TEST(MeldFinder, AgreesWithBruteForce) {
    const BruteForce bruteForce;
    RandomGenerator random(6);
    for (int trial = 0; trial < 6000; ++trial) {
        // Hands from few neighbouring faces are dense with melds that compete for their cards.
        const int faces = trial % 3 == 0 ? 13 : random.Range(3, 7);
        const int lowest = random.Range(1, 15 - faces);
        Cards cards = OrderedPack();
        std::erase_if(cards,
                      [&](const CardPtr& card) { return card->Rank() < lowest || card->Rank() >= lowest + faces; });
        random.Shuffle(cards);
        cards.resize(11);
        SCOPED_TRACE(NotationOf(cards));

        const CardPtr newest = trial % 2 == 0 ? cards.back() : nullptr;
        const auto bits = BruteForce::BitsOf(cards);
        // Ten cards cost at most 100, so this start cannot undercut a real result.
        int afterDiscard = 100;
        for (const CardPtr& card : cards) {
            if (card != newest)
                afterDiscard = std::min(afterDiscard, bruteForce.Deadwood(bits ^ BruteForce::BitsOf({card})));
        }

        MeldedHand hand = Melded(cards, newest);
        ASSERT_EQ(hand.deadwood, bruteForce.Deadwood(bits));
        ASSERT_EQ(hand.deadwoodWithoutBiggestCard, afterDiscard);

        Cards inMelds;
        const auto expectValid = [&](const auto& meld) {
            EXPECT_EQ(bruteForce.Deadwood(BruteForce::BitsOf(meld.cards)), 0);
            inMelds.insert(inMelds.end(), meld.cards.begin(), meld.cards.end());
        };
        std::ranges::for_each(hand.ReturnFinalSets(), expectValid);
        std::ranges::for_each(hand.ReturnFinalSequences(), expectValid);
        // The counts differ if a card lies in two melds or its mark disagrees with them.
        ASSERT_EQ(std::ssize(inMelds), std::ranges::count_if(cards, &Card::IsMelded));

        const CardPtr thrown = hand.ThrowBiggestUnmatchedCard();
        ASSERT_TRUE(!thrown || thrown != newest);
        ASSERT_EQ(hand.deadwood, afterDiscard);
    }
}

TEST(MeldFinder, FindsEveryFullyMeldedHand) {
    std::unordered_set<BruteForce::Bits> hands;
    BruteForce().CollectFullyMelded(hands);
    // Guards the enumeration itself: a lost meld could shrink the set and still leave the loop
    // below passing.
    ASSERT_EQ(hands.size(), 136'694U);

    const Cards pack = OrderedPack();
    for (BruteForce::Bits bits : hands) {
        Cards cards;
        for (; bits != 0; bits &= bits - 1) cards.push_back(pack[std::countr_zero(bits)]);
        ASSERT_EQ(Melded(cards).deadwood, 0) << NotationOf(cards);
    }
}

TEST(Knocking, ConsidersEveryDiscard) {
    // The last two cases mark the boundary: after the best discard 10 points remain, which is a
    // knock, and then 5 + 6 = 11, which is not.
    const std::pair<const char*, KnockKind> cases[] = {
        {"AD AH AC AS 2D 2S 3D 3S 4S 5S 6S", KnockKind::BigGin},
        {"2C 6D 7D 8D 9D 10D 10H 10C 10S JS QS", KnockKind::Gin},
        {"AD AH AS 2D 2H 2C 2S 3D 3C 3S 4C", KnockKind::Gin},
        {"AD AH 2D 2S 3D 3H 4S 5D 5H 5S 6S", KnockKind::Knock},
        {"AD 2D 3D 7H 7C 7S JC QC KC 10H KS", KnockKind::Knock},
        {"2D 3D 4D 5D 7H 7C 7S 7D 5H 6S KS", KnockKind::None},
    };
    for (const auto& [hand, kind] : cases) EXPECT_EQ(Melded(hand).KnockTest(), kind) << hand;
    // Two loose aces cost 2, beside 2D 2H 2C, 3D 3H 3C and 2S 3S 4S; melding the aces into runs
    // would leave 2C and 3C, 5 points.
    EXPECT_EQ(Melded("AD AH 2D 2H 2C 2S 3D 3H 3C 3S 4S").deadwood, 2);
}

TEST(Knocking, ThrowsTheFirstHighestCardButNotTheOneJustTaken) {
    const auto thrownFrom = [](MeldedHand hand) { return NotationOf(*hand.ThrowBiggestUnmatchedCard()); };
    // Face decides, not points: KC goes before 10H though both cost ten, and before KS as the
    // first king.
    EXPECT_EQ(thrownFrom(Melded("AD 2D 3D 4D 7H 7C 7S 7D KS 10H KC")), "KC");
    EXPECT_EQ(thrownFrom(MeldedAfterTakingLast("AD 2D 3D 7H 7C 7S JC QC KC 5H 9S")), "5H");
    // All but the newest card are melded, so the four-card run gives up its end and stays a run.
    EXPECT_EQ(thrownFrom(MeldedAfterTakingLast("AD 2D 3D 4D 7H 7C 7S JC QC KC 9S")), "AD");
}

TEST(LayOffs, ExtendRunsFirstAndNeverBreakTheDefendersMelds) {
    MeldedHand knocker = Melded("3H 4H 5H 8D 8C 8S QD QH QC");
    const MeldedHand defender = Melded("AH 2H 7H 6H 8H JS QS KS 9C");

    // 6H and QS would fit but belong to the defender's own melds. 2H has to go first, since AH
    // fits only after it.
    EXPECT_EQ(NotationOf(knocker.CheckIfCanAddCardsToMelds(defender.hand)), "2H AH");
    EXPECT_EQ(MeldsOf(knocker), "8D 8C 8S, QD QH QC, AH 2H 3H 4H 5H");

    MeldedHand other = Melded("3H 4H 5H 6D 6C 6S QD QH QC");
    // 6H fits the sixes too; joining the run lets 7H follow.
    EXPECT_EQ(NotationOf(other.CheckIfCanAddCardsToMelds(Melded("7H 6H QS 9C").hand)), "6H 7H QS");
    EXPECT_EQ(MeldsOf(other), "6D 6C 6S, QD QH QC QS, 3H 4H 5H 6H 7H");
}

}  // namespace
