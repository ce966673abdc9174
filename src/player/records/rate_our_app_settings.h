#pragma once

#include <span>
#include <string>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// When to ask for a rating, and what the player answered. `intervals` are the distinct days of play before each
/// request. Nothing here saves the preferences.
struct RateOurAppSettings {
    static constexpr int NotSetUp = -1;

    bool ShouldTrigger(std::span<const int> intervals);
    /// Throws when there are no intervals.
    void SetInterval(std::span<const int> intervals);
    void SetNextInterval(std::span<const int> intervals);
    /// Counts the next interval from today.
    void SetupNextInterval(std::span<const int> intervals);

    void ReviewSubmited(int stars);
    void SetFeedbackBadReview(std::span<const std::string> checkedReasons);

    bool requestMade = false;
    int lastRequestTimestamp = NotSetUp;  ///< a day number
    int intervalIndex = NotSetUp;
    int nextDistinctDaysCountToAsk = NotSetUp;
    bool makeRequestOnDay0 = false;
    int inGameRating = 0;
    std::string userFeedbackOnBadReview;
};

void to_json(Json& json, const RateOurAppSettings& record);
void from_json(const Json& json, RateOurAppSettings& record);

}  // namespace Norvik
