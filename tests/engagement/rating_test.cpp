#include <gmock/gmock.h>

#include "backend/services.h"
#include "engagement/rating/rate_our_app.h"
#include "platform/core/json.h"
#include "player/user_data.h"
#include "support/app_test.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingTest : public AppTest {
protected:
    static const RateOurAppSettings& Saved() { return UserData::preferences().rateOurAppSettings; }

    static std::vector<Json> RateEvents() {
        std::vector<Json> events;
        const auto& journal = Backend::Services::instance().embedded.journal;
        for (const auto& entry : journal.Read(Backend::Service::FirebaseAnalytics, "event")) {
            if (entry.name == "rate") events.push_back(entry.Details());
        }
        return events;
    }

    void Install(const std::string& intervals) {
        Run("config RCNV_RATE_US_REPEAT_INTERVAL " + intervals + "\nuntil Home\nwait 1\nabsent RateOurApp");
    }

    bool AsksNextDay() {
        Restart(1);
        Run("until Home\nwait 1");
        return !Sight::Find("RateOurApp").empty();
    }
};

TEST_F(RatingTest, EachDismissalMovesOnToTheNextIntervalAndTheLastRepeats) {
    Install("[1,2]");
    std::vector<int> days;
    for (int day = 1; day <= 5; ++day) {
        if (!AsksNextDay()) continue;
        days.push_back(day);
        Tap("RateOurApp/Close");
    }
    EXPECT_THAT(days, ElementsAre(1, 3, 5));
}

TEST_F(RatingTest, AnEmptyListOfIntervalsNeverAsks) {
    Install("[1]");
    ASSERT_TRUE(AsksNextDay());
    UserData::preferences().Save();
    Run("config RCNV_RATE_US_REPEAT_INTERVAL []\nrestart\nuntil Home");
    EXPECT_FALSE(AsksNextDay());
}

TEST_F(RatingTest, ThreeStarsLeadToTheStoreAndEndTheAsking) {
    Install("[1]");
    ASSERT_TRUE(AsksNextDay());
    Run("tap Star5\ntap Star3\ntap Submit\nwait 1\nabsent UserFeedback");
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=com.example.ginrummy"));
    ASSERT_EQ(RateEvents().size(), 1U);
    EXPECT_EQ(RateEvents()[0].at("rate"), 3);
    EXPECT_EQ(RateEvents()[0].at("max_rate"), 5);
    EXPECT_FALSE(AsksNextDay());
}

TEST_F(RatingTest, TwoStarsLeadToTheReasons) {
    Install("[1]");
    ASSERT_TRUE(AsksNextDay());
    Run("tap Star2\ntap Submit\ntap ReasonBugs\ntap ReasonTooHard");
    EXPECT_THAT(RateEvents(), IsEmpty());

    Run("tap UserFeedback/Submit\nwait 1\nabsent UserFeedback");
    EXPECT_THAT(Device::OpenedUrls(), IsEmpty());
    ASSERT_EQ(RateEvents().size(), 1U);
    EXPECT_EQ(RateEvents()[0].at("content"), "toohard, bugs");
    EXPECT_FALSE(AsksNextDay());
    EXPECT_EQ(Saved().userFeedbackOnBadReview, "TooHard, Bugs");
}

TEST_F(RatingTest, TheFirstResultHoldsAndClosedReasonsSendNothing) {
    Install("[1]");
    ASSERT_TRUE(AsksNextDay());
    NV_RateOurApp& popup = *Object::FindInScene("RateOurApp")->Get<NV_RateOurApp>();
    popup.OnSubmitClicked();
    EXPECT_TRUE(popup.IsOpen());

    popup.OnStarClicked(0);
    popup.OnSubmitClicked();
    popup.OnStarClicked(4);
    popup.OnSubmitClicked();
    popup.OnCloseClicked();
    Run("tap UserFeedback/Close\nwait 1");
    EXPECT_EQ(Saved().inGameRating, 1);
    EXPECT_EQ(Saved().intervalIndex, 0);
    EXPECT_THAT(RateEvents(), IsEmpty());
}

TEST_F(RatingTest, TheRobotPlaysOnPastThePopup) {
    Install("[1]");
    ASSERT_TRUE(AsksNextDay());
    EXPECT_EQ(Run("play 1"), "played 1\n");
}

}  // namespace
}  // namespace Norvik
