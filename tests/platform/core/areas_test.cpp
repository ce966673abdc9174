#include "platform/core/areas.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

Rect Square(Vec2 min, float side) {
    return Rect::At(min, {side, side});
}

TEST(Areas, TwoFarApartStayTwoAndThoseThatOverlapOrTouchJoin) {
    Areas areas(32);
    areas.Add(Square({0, 0}, 10));
    areas.Add(Square({100, 100}, 10));
    EXPECT_THAT(areas.Rects(), UnorderedElementsAre(Square({0, 0}, 10), Square({100, 100}, 10)));
    EXPECT_EQ(areas.Area(), 200);
    EXPECT_EQ(areas.Bounds(), Square({0, 0}, 110));

    // A card that moves a little: where it was and where it is are one.
    areas.Add(Square({3, 2}, 10));
    // Side by side, or a row apart, which costs less than the rectangle more.
    areas.Add(Rect{{110, 100}, {120, 110}});
    areas.Add(Rect{{100, 111}, {120, 112}});
    // Nothing, which joins nothing.
    areas.Add(Rect{{50, 50}, {50, 60}});
    EXPECT_THAT(areas.Rects(), UnorderedElementsAre(Rect{{0, 0}, {13, 12}}, Rect{{100, 100}, {120, 112}}));
}

TEST(Areas, TooManyJoinThoseThatCostLeastAsOne) {
    Areas areas;
    // A row of squares far apart, two of which lie closer than the others.
    for (int i = 0; i < static_cast<int>(Areas::Most); ++i) areas.Add(Square({100.0F * i, 0}, 10));
    ASSERT_EQ(areas.Rects().size(), Areas::Most);
    areas.Add(Square({315, 0}, 10));
    EXPECT_EQ(areas.Rects().size(), Areas::Most);
    EXPECT_THAT(areas.Rects(), testing::Contains(Rect{{300, 0}, {325, 10}}));

    // However many come, there are never more, and together they hold all.
    for (int i = 0; i < 40; ++i) areas.Add(Square({37.0F * i, 50.0F + static_cast<float>(i % 7) * 40}, 4));
    EXPECT_LE(areas.Rects().size(), Areas::Most);
    EXPECT_EQ(areas.Bounds(), (Rect{{0, 0}, {37 * 39 + 4, 50 + 6 * 40 + 4}}));
    for (int i = 0; i < 40; ++i) {
        const Rect square = Square({37.0F * i, 50.0F + static_cast<float>(i % 7) * 40}, 4);
        EXPECT_TRUE(std::ranges::any_of(areas.Rects(), [&](const Rect& area) {
            return area.Intersection(square) == square;
        })) << i;
    }
}

}  // namespace
