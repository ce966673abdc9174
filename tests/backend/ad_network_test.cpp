#include "backend/local/local_ad_network.h"
#include "platform/core/json.h"
#include "support/services_test.h"

namespace Backend {
namespace {

using AdNetworkTest = ServicesTest;

TEST_F(AdNetworkTest, NothingAboutThePlayerIsPassedOnWithoutConsent) {
    IAdNetwork& ads = *Services().ads;
    const Journal& journal = Services().embedded.journal;
    ads.SetUserId("player-17");
    ads.Initialize("key", AdMask::RewardedVideo, false);
    ads.SetCustomFilter("before", "x");
    ads.UpdateConsent(true);
    ads.SetCustomFilter("after", "x");

    EXPECT_FALSE(journal.Read(Service::Ads, "init").at(0).Details().contains("identity"));
    const auto filters = journal.Read(Service::Ads, "filter");
    ASSERT_EQ(filters.size(), 1U);
    EXPECT_EQ(filters[0].name, "after");
}

TEST_F(AdNetworkTest, OnlyTheInitializedFormatsLoadAndASlowServiceTakesItsTime) {
    IAdNetwork& ads = *Services().ads;
    Services().faults.Set(Service::Ads, Fault::Slow);
    ads.Initialize("key", AdMask::RewardedVideo, true);

    Await(After(*this, Services().faults.slowSeconds - 1, [] {}));
    EXPECT_FALSE(ads.CanShow(AdMask::RewardedVideo));
    Await(After(*this, 2, [] {}));
    EXPECT_TRUE(ads.CanShow(AdMask::RewardedVideo));
    EXPECT_FALSE(ads.CanShow(AdMask::Interstitial));
}

}  // namespace
}  // namespace Backend
