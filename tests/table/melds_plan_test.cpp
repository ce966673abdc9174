#include "table/melds/melds_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(MeldsPlanTest, TheLargestHandsFitAndStayReadable) {
    constexpr Vec2 Room{364, 250};
    // Twenty cards in melds, which need three lines once the long ones take two, leave the cards smaller.
    const struct {
        MeldsPlan::Hand hand;
        bool staysReadable;
    } cases[] = {
        {{{}, 11}, true},        {{{11}, 0}, true},      {{{13}, 7}, true},        {{{3, 4, 4}, 0}, true},
        {{{4, 8, 8}, 0}, false}, {{{6, 7, 7}, 0}, true}, {{{4, 4, 11}, 1}, false}, {{{8, 8}, 4}, false},
    };
    for (const auto& [hand, staysReadable] : cases) {
        SCOPED_TRACE(testing::PrintToString(hand.meldSizes));
        const MeldsPlan plan = MeldsPlan::For({hand, {}}, Room);
        EXPECT_GE(plan.step, staysReadable ? 20 : 14);

        // In reading order, each group must begin after the one before has ended, on its last line.
        Vec2 end;
        const auto expectRoom = [&](Vec2 corner, int cards, bool isMeld = true) {
            EXPECT_TRUE(corner.y == end.y ? corner.x >= end.x : corner.y >= end.y + plan.cardSize.y);
            EXPECT_LE(corner.x + (isMeld ? plan.WidthOfMeld(cards) : plan.WidthOf(cards)), Room.x + 0.01F);
            const int lines = isMeld ? (cards - 1) / MeldsPlan::CardsPerLine : 0;
            end = corner + Vec2(plan.WidthOf(cards - lines * MeldsPlan::CardsPerLine),
                                static_cast<float>(lines) * plan.LineHeight());
            EXPECT_LE(end.y + plan.cardSize.y, Room.y);
        };
        for (std::size_t i = 0; i < hand.meldSizes.size(); ++i)
            expectRoom(plan.places.user.melds[i], hand.meldSizes[i]);
        if (hand.deadwoodCards > 0) expectRoom(plan.places.user.deadwood, hand.deadwoodCards, false);
    }
}

TEST(MeldsPlanTest, AMeldOfMoreThanSevenGoesOnInTheLineBelow) {
    const MeldsPlan plan = MeldsPlan::For({MeldsPlan::Hand{{9, 3}, 2}, {}}, {364, 250});
    const MeldsPlan::Places& places = plan.places.user;
    EXPECT_EQ(places.melds[0], Vec2(0, 0));
    EXPECT_EQ(places.melds[1].y, plan.LineHeight()) << "after the meld's last two cards";
    EXPECT_GT(places.melds[1].x, plan.WidthOf(2));
    EXPECT_EQ(places.deadwood.y, plan.LineHeight());
}

}  // namespace
