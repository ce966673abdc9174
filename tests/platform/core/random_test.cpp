/*
 * Checks that a seed fixes the sequence of numbers, and that ranges and shuffles reach all their
 * outcomes.
 */
#include "platform/core/random.h"

#include <set>

#include "support/runtime_test.h"

namespace {

using RandomTest = RuntimeTest;

TEST_F(RandomTest, ASeedGivesThePublishedSequence) {
    // The numbers are spelled out, so a change of the generator shows here.
    Random::Seed(0);
    EXPECT_EQ(Random::Next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(Random::Next(), 0x6E789E6AA1B965F4u);
}

TEST_F(RandomTest, RangesAndShufflesReachEveryOutcomeAndNoOther) {
    // The seed makes the 200 rounds repeatable. The upper end is excluded, so -1 to 2 gives three
    // numbers; three letters have six orders.
    Random::Seed(1);
    std::set<int> numbers;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(Random::Range(-1, 2));
        std::string order = "abc";
        Random::Shuffle(order);
        orders.insert(order);
    }
    EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
    EXPECT_EQ(orders.size(), 6u);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
