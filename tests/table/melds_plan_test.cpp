#include "table/melds/melds_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(MeldsPlanTest, TheLargestHandsFitAndStayReadable) {
    constexpr Vec2 Room{364, 250};
    const MeldsPlan::Hand hands[] = {
        {{}, 11}, {{11}, 0}, {{13}, 7}, {{3, 4, 4}, 0}, {{4, 8, 8}, 0}, {{6, 7, 7}, 0}, {{4, 4, 11}, 1}, {{8, 8}, 4},
    };
    for (const MeldsPlan::Hand& hand : hands) {
        SCOPED_TRACE(testing::PrintToString(hand.meldSizes));
        const MeldsPlan plan = MeldsPlan::For({hand, {}}, Room);
        EXPECT_GE(plan.step, 20);

        // In reading order, each group must begin after the one before has ended.
        Vec2 end;
        const auto expectRoom = [&](Vec2 corner, int cards) {
            EXPECT_TRUE(corner.y == end.y ? corner.x >= end.x : corner.y >= end.y + plan.cardSize.y);
            end = corner + Vec2(plan.WidthOf(cards), 0);
            EXPECT_LE(end.x, Room.x + 0.01F);
            EXPECT_LE(end.y + plan.cardSize.y, Room.y);
        };
        for (std::size_t i = 0; i < hand.meldSizes.size(); ++i)
            expectRoom(plan.places.user.melds[i], hand.meldSizes[i]);
        if (hand.deadwoodCards > 0) expectRoom(plan.places.user.deadwood, hand.deadwoodCards);
    }
}

}  // namespace
