#include <gmock/gmock.h>

#include "foundation/services/singleton_component.h"
#include "support/stage_test.h"

namespace Norvik {

struct Keeper final : SingletonComponent<Keeper> {};
struct Guest final : SoftSingletonComponent<Guest> {};

using SingletonTest = StageTest;

TEST_F(SingletonTest, AComponentIsMadeOnDemandAndOutlivesItsDuplicate) {
    EXPECT_FALSE(Keeper::instanceNotNull());
    const Ref first = Keeper::instance();
    EXPECT_EQ(first->GetObject().Name(), "Norvik.Keeper");
    EXPECT_TRUE(first->GetObject().IsKeptAcrossScenes());

    const Ref copy = Spawn(View("Copy").Add<Keeper>());
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(first, &Keeper::instance());
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("'Copy' holds a second Keeper")));

    first->GetObject().DestroyNow();
    EXPECT_FALSE(Keeper::instanceNotNull());
}

TEST_F(SingletonTest, TheFirstSoftSingletonHoldsThePlaceUntilItIsDestroyed) {
    Object& first = Spawn(View().Add<Guest>());
    Spawn(View().Add<Guest>()).DestroyNow();
    EXPECT_EQ(Guest::instance(), first.Get<Guest>());
    first.DestroyNow();
    EXPECT_FALSE(Guest::instance());
}

}  // namespace Norvik
