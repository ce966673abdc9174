#include "ads_fixture.h"
#include "analytics/events/event_types.h"
#include "platform/io/data_folder.h"

namespace {

using namespace Norvik;
using enum NV_Analytics_Ad_Type;

class AdMetricsTest : public AdsFixture {
protected:
    void ShowBanner() {
        Ads().RequestBottomBanner();
        Wait(0.2);
    }
    static int Impressions(int days) { return Ads().GetMetricValueSinceXDays(BANNER, AdMetricType::impression, days); }

    static std::vector<NV_AdMetricsHistory> Stored() {
        return JsonObjectLocalFile<std::vector<NV_AdMetricsHistory>>("AdMetrics", true).Load();
    }
    static int StoredImpressions() { return Stored().back().Find(BANNER)->impression; }
};

TEST_F(AdMetricsTest, SumsReachBackTheGivenDaysAndTheThirtyFirstDayIsDropped) {
    GoHome();
    ShowBanner();
    Clock::Advance(TimeSpan::FromDays(1));
    ShowBanner();
    ShowBanner();
    EXPECT_EQ(Impressions(0), 2);
    EXPECT_EQ(Impressions(1), 3);

    Clock::Advance(TimeSpan::FromDays(30));
    ShowBanner();
    EXPECT_EQ(Impressions(std::numeric_limits<int>::max()), 3);
    EXPECT_EQ(Impressions(29), 1);
}

TEST_F(AdMetricsTest, CountsAreWrittenOnceAMinuteAndReadAtTheNextStart) {
    GoHome();
    ShowBanner();
    EXPECT_EQ(StoredImpressions(), 0);

    Clock::Advance(TimeSpan::FromSeconds(61));
    ShowBanner();
    EXPECT_EQ(StoredImpressions(), 1);

    Restart();
    GoHome();
    EXPECT_EQ(Impressions(0), 1);
}

TEST_F(AdMetricsTest, AVideoIsCountedFromItsLoadToItsClick) {
    GoHome();
    Ads().RequestRewardedVideo("pack", "video", 10, "RW1");
    Run("tap AdContent\ntap CloseAd\nwait 1");

    const auto count = [](AdMetricType metric) { return Ads().GetMetricValueSinceXDays(REWARDED_VIDEO, metric, 0); };
    EXPECT_EQ(count(AdMetricType::requested), 1);
    EXPECT_EQ(count(AdMetricType::impression), 1);
    EXPECT_EQ(count(AdMetricType::clicked), 1);
    EXPECT_EQ(count(AdMetricType::received), 2) << "the next one is loaded already";
}

TEST_F(AdMetricsTest, ACorruptFileIsReplaced) {
    Files::Write(DataFolder::PathOf("AdMetrics"), "not a history");
    SetAdService(Backend::Fault::Down);
    GoHome();
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(TimesLogged("Exception occured when trying to load AdMetrics local file json"), 1);
}

TEST_F(AdMetricsTest, AFileThatCannotBeWrittenFailsNothing) {
    std::filesystem::create_directories(DataFolder::PathOf("AdMetrics") / "in the way");
    GoHome();
    Clock::Advance(TimeSpan::FromMinutes(2));
    ShowBanner();
    EXPECT_EQ(Showing(), "TestBanner");
    EXPECT_EQ(Impressions(0), 1);
}

TEST_F(AdMetricsTest, AnalyticsHearOfEveryNthImpression) {
    Configure("RCNV_ADS_EVENT_IMPRESSION_COUNT",
              R"([{"adType": "Banner", "impressionCount": 3}, {"adType": "Mrec", "impressionCount": 0}])");
    GoHome();
    const auto reported = [] {
        const auto& journal = Backend::Services::instance().embedded.journal;
        return std::ranges::count_if(journal.Read(Backend::Service::FirebaseAnalytics, "event"),
                                     [](const auto& event) { return ContainsIgnoreCase(event.name, "ad_view"); });
    };

    for (const int expected : {0, 0, 1, 1, 1, 2}) {
        RequestMrec();
        Wait(0.2);
        ShowBanner();
        EXPECT_EQ(reported(), expected);
    }
}

}  // namespace
