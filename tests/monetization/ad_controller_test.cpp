#include <thread>

#include "ads_fixture.h"
#include "backend/local/local_ad_network.h"
#include "foundation/states/scene_controller.h"
#include "monetization/ads/appodeal_mediation.h"
#include "monetization/ads/local_mrec.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "platform/scene/screen.h"
#include "platform/widgets/stage.h"

namespace {

using namespace Norvik;
using Backend::Fault;

class AdControllerTest : public AdsFixture {
protected:
    Task<> RequestInterstitial(InterstitialPlacement placement = InterstitialPlacement::I2) {
        return Ads().RequestInterstitial(placement, [this] { ++closed; });
    }
    static Task<bool> RequestVideo() { return Ads().RequestRewardedVideo("bonus", "bonus", 10, "RW3"); }

    int closed = 0;
};

TEST_F(AdControllerTest, EachInterstitialWaitsForItsOwnCloseAndTellsLateListeners) {
    GoHome();
    std::string heard;
    NV_AdController::OnShowingAd->Add(*this, [&] { heard += "("; });
    NV_AdController::OnShowingAdFinished->Add(*this, [&] { heard += ")"; });

    for (const int before : {0, 1}) {
        RequestInterstitial();
        EXPECT_EQ(Showing(), "TestInterstitial");
        EXPECT_EQ(closed, before);
        Tap("CloseAd");
        EXPECT_EQ(Showing(), "");
        EXPECT_EQ(closed, before + 1);
    }
    EXPECT_EQ(heard, "()()");
}

TEST_F(AdControllerTest, ARefusedInterstitialCallsBackAtOnce) {
    SetChances({{"Install", {{"I2", 100}, {"I3", 0}}}});
    GoHome();

    RequestInterstitial(InterstitialPlacement::I3);
    EXPECT_EQ(closed, 1) << "no chance";

    SetAdService(Fault::Down);
    RequestInterstitial();
    EXPECT_EQ(closed, 2) << "no ad";
    SetAdService(Fault::Up);

    RequestInterstitial();
    RequestInterstitial();
    EXPECT_EQ(closed, 3) << "one is showing";
    Tap("CloseAd");
    Wait(1);

    NV_AdController::SetRemoveAdsPurchased(true);
    RequestInterstitial();
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(closed, 5) << "ads are removed";
}

TEST_F(AdControllerTest, AFailedShowIsLoggedAndTheGameGoesOn) {
    GoHome();
    SetAdService(Fault::Error);
    RequestInterstitial();
    const Task<bool> video = RequestVideo();
    video.Watch();

    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TimesLogged("RequestInterstitial: failed to show"), 1);
    EXPECT_TRUE(video.Failed());

    SetAdService(Fault::Up);
    RequestInterstitial();
    EXPECT_EQ(Showing(), "TestInterstitial");
}

TEST_F(AdControllerTest, AServiceThatNeverStartedRefusesEverything) {
    GoHome();
    NV_AdController idle;
    idle.RequestInterstitial(InterstitialPlacement::I3, [this] { ++closed; });
    idle.RequestBottomBanner();

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(idle.RequestRewardedVideo("pack", "video", 10, "RW1").Result());
    EXPECT_EQ(Showing(), "LocalBanner");
}

TEST_F(AdControllerTest, TheFirstEnableConditionOfATypeHolds) {
    Configure("RCNV_ADS_ENABLED_AFTER_DAYS", R"([
        {"adType": "Interstitial", "condition": {"Type": "GAMESTAT", "Param": "GamesWon", "ValueStr": "3"}},
        {"adType": "Interstitial", "condition": {"Type": "NONE"}}])");
    GoHome();
    RequestInterstitial();
    Ads().RequestBottomBanner();

    EXPECT_EQ(Showing(), "TestBanner");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TimesLogged("Banner enable condition missing (assumed valid)"), 1);
}

TEST_F(AdControllerTest, ATableWithoutTheSegmentOrInstallFallsBackToTheBuiltInChances) {
    SetChances({{"User_Retained", Chances(0)}});
    GoHome();
    RequestInterstitial();
    Ads().RequestBottomBanner();
    EXPECT_EQ(Showing(), "TestBanner");
}

TEST_F(AdControllerTest, OnlyTheFirstHomeShowsAnInterstitial) {
    SetChances({{"Install", {{"I1", 100}}}});
    GoHome();
    Tap("CloseAd");
    Wait(1);
    SceneController::SimulateSceneChange(GameScene::GamePlay, GameScene::Home);
    EXPECT_EQ(Showing(), "");
}

TEST_F(AdControllerTest, AVideoPaysOnceAndOnlyIfWatchedToItsEnd) {
    GoHome();
    const Task<bool> abandoned = RequestVideo();
    Wait(Backend::LocalAdNetwork::VideoSeconds - 1);
    Tap("CloseAd");
    Wait(2);
    EXPECT_FALSE(abandoned.Result());

    const Task<bool> watched = RequestVideo();
    EXPECT_FALSE(RequestVideo().Result());
    Wait(Backend::LocalAdNetwork::VideoSeconds);
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(watched.Result());
}

TEST_F(AdControllerTest, AFinishedVideoPaysThoughTheLibrarysThreadHasNotClosedItYet) {
    GoHome();
    NV_AppodealMediation mediation(*Backend::Services::instance().ads);
    for (const bool finished : {true, false}) {
        const Task<bool> video = mediation.ShowRewardedVideo("RW1");
        Until("TestVideo");
        ASSERT_TRUE(video.IsRunning());
        const std::jthread library([&] {
            finished ? mediation.onRewardedVideoFinished(1, "reward") : mediation.onRewardedVideoClosed(false);
        });
        while (video.IsRunning()) Stage::Step(0);
        EXPECT_EQ(video.Result(), finished);
        Run("tap CloseAd\nwait 1");
    }
}

TEST_F(AdControllerTest, TheBannerAndTheMrecTakeTurns) {
    GoHome();
    SceneController::SimulateSceneChange(GameScene::Home, GameScene::GamePlay);
    EXPECT_EQ(Showing(), "TestBanner");
    RequestMrec();
    EXPECT_EQ(Showing(), "TestMrec");
    Ads().RequestBottomBanner();
    EXPECT_EQ(Showing(), "TestBanner");
    SceneController::SimulateSceneChange(GameScene::GamePlay, GameScene::Home);
    EXPECT_EQ(Showing(), "");

    RequestMrec();
    SceneController::SimulateSceneChange(GameScene::GamePlay, GameScene::Home);
    EXPECT_EQ(Showing(), "") << "its window went with the scene";
}

TEST_F(AdControllerTest, AStillBannerDrawsNoFrames) {
    GoHome();
    Ads().RequestBottomBanner();
    ASSERT_EQ(Showing(), "TestBanner");
    Stage::Draw();
    Wait(5);
    EXPECT_EQ(Stage::Draw(), nullptr);
}

TEST_F(AdControllerTest, APlaceholderHoldsTheSlotUntilTheAdComes) {
    SetAdService(Fault::Down);
    GoHome();
    Ads().RequestBottomBanner();
    EXPECT_EQ(Showing(), "LocalBanner");
    RequestMrec();
    EXPECT_EQ(Showing(), "LocalMrec");

    SetAdService(Fault::Up);
    EXPECT_EQ(Showing(), "TestMrec");
    EXPECT_TRUE(Ads().mrecState.received);
}

TEST_F(AdControllerTest, RemovingAdsLeavesPlaceholdersAndVideos) {
    GoHome();
    Ads().RequestBottomBanner();
    Wait(1);
    NV_AdController::SetRemoveAdsPurchased(true);
    EXPECT_EQ(Showing(), "LocalBanner");
    NV_AdController::SetRemoveAdsPurchased(false);

    Restart();
    GoHome();
    RequestMrec();
    RequestVideo();
    EXPECT_EQ(Showing(), "LocalMrec TestVideo");
    const auto starts = Backend::Services::instance().embedded.journal.Read(Backend::Service::Ads, "init");
    EXPECT_EQ(starts.front().Details()["masks"], 651);
    EXPECT_EQ(starts.back().Details()["masks"], 128);
}

TEST_F(AdControllerTest, EveryKindOfMrecTakesTheSameRectangleOnATablet) {
    driver.Quit();
    driver.options.app.device = DeviceKind::Tablet;
    GoHome();
    const float pixelsPerDp = Screen::Dpi() / 160;
    const auto expectInSlot = [&](std::string_view name) {
        Wait(1);
        const Rect rect = Sight::Find(name).at(0).object->WorldRect();
        EXPECT_NEAR(rect.max.y, Screen::Height() - 500, 1) << name;
        EXPECT_NEAR(rect.Center().x, Screen::Width() / 2, 1) << name;
        EXPECT_NEAR(rect.Width(), 300 * pixelsPerDp, 1) << name;
        EXPECT_NEAR(rect.Height(), 250 * pixelsPerDp, 1) << name;
    };

    RequestMrec(500);
    expectInSlot("TestMrec");
    NV_AdController::SetRemoveAdsPurchased(true);
    expectInSlot("LocalMrec");
    NV_CrossPromotionController::instance().adsConfig.CrossPromotionFeatureMRECs.emplace_back();
    NV_AdController::localMrec()->ShowCrossPromotion(0, 500);
    expectInSlot("PromoMrec");
}

}  // namespace
