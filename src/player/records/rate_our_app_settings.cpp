#include "player/records/rate_our_app_settings.h"

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "player/records/intervals.h"
#include "player/user_data.h"

namespace Norvik {

bool RateOurAppSettings::ShouldTrigger(std::span<const int> intervals) {
    const UserStatistics& statistics = UserData::userStats();
    try {
        if (nextDistinctDaysCountToAsk == NotSetUp && makeRequestOnDay0) {
            nextDistinctDaysCountToAsk = 0;
        } else if (nextDistinctDaysCountToAsk == NotSetUp) {
            lastRequestTimestamp = statistics.firstDayAppOpenedTimestamp;
            intervalIndex = 0;
            SetInterval(intervals);
        }
        if (statistics.GetDistinctDaysFromDate(lastRequestTimestamp) >= nextDistinctDaysCountToAsk) return true;
        SetInterval(intervals);  // the list may have changed
    } catch (const std::exception& error) {
        Debug::LogHandledException(error);
    }
    return false;
}

void RateOurAppSettings::SetInterval(std::span<const int> intervals) {
    nextDistinctDaysCountToAsk = ClampToInterval(intervalIndex, intervals);
}

void RateOurAppSettings::SetNextInterval(std::span<const int> intervals) {
    ++intervalIndex;
    SetInterval(intervals);
}

void RateOurAppSettings::SetupNextInterval(std::span<const int> intervals) {
    lastRequestTimestamp = TodayNumber();
    try {
        SetNextInterval(intervals);
    } catch (const std::exception& error) {
        Debug::LogHandledException(error);
    }
}

void RateOurAppSettings::ReviewSubmited(int stars) {
    inGameRating = stars;
    requestMade = true;
}

void RateOurAppSettings::SetFeedbackBadReview(std::span<const std::string> checkedReasons) {
    userFeedbackOnBadReview = Join(checkedReasons, ", ");
}

JSON_RECORD(RateOurAppSettings, requestMade, lastRequestTimestamp, intervalIndex, nextDistinctDaysCountToAsk,
            makeRequestOnDay0, inGameRating, userFeedbackOnBadReview)

}  // namespace Norvik
