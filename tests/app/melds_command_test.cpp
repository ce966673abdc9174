#include "support/app_test.h"

namespace {

using MeldsCommandTest = AppTest;

TEST_F(MeldsCommandTest, PrintsTheDeadwoodAndTheKnockTest) {
    EXPECT_EQ(Run("melds 2C 6D 7D 8D 9D 10D 10H 10C 10S JS QS"), "deadwood 2 knock 1\n");
    EXPECT_EQ(Run("melds AD 3H 5C 7S 9D JH KC 2S 4D 6H 8C"), "deadwood 65 knock -1\n");
    EXPECT_THROW(Run("melds 7D 7X"), DriveError);
}

}  // namespace
