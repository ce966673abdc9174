#include <vector>

#include "bench/bench.h"
#include "game/deck.h"
#include "game/melded_hand.h"
#include "game/rules.h"
#include "platform/core/random.h"

namespace {

constexpr int handCount = 1000;
constexpr int batchCount = 101;

/// Random hands of eleven cards, from a pack that has only the lowest `faces` faces.
std::vector<Cards> RandomHands(int faces) {
    Deck deck({}, {});
    deck.PopulateDeck();
    Cards pack = deck.remainingCards();
    std::erase_if(pack, [faces](const CardPtr& card) { return card->Rank() > faces; });

    RandomGenerator random(1);
    std::vector<Cards> hands;
    while (hands.size() < handCount) {
        random.Shuffle(pack);
        hands.emplace_back(pack.begin(), pack.begin() + Rules::handSize + 1);
    }
    return hands;
}

/// The mean for a hand, in the median batch, so that other work on the machine does not count.
double MicrosecondsToMeld(int faces) {
    std::vector<double> batches;
    const std::vector<Cards> hands = RandomHands(faces);
    while (batches.size() < batchCount) {
        batches.push_back(Milliseconds([&] {
            for (const Cards& cards : hands) {
                MeldedHand hand(cards);
                hand.FindMatches();
                [[maybe_unused]] const volatile KnockKind knock = hand.KnockTest();
            }
        }));
    }
    return Percentile(batches, 0.5) * 1000 / handCount;
}

const Topic melds("melds", [] {
    Report("melds_us", MicrosecondsToMeld(13));
    Report("melds_dense_us", MicrosecondsToMeld(5));
});

}  // namespace
