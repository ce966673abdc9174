/*
 * Reads and writes the engagement thresholds as JSON under their member names, and formats both as
 * one line of text.
 */
#include "analytics/engagement_config.h"

#include "platform/core/format.h"
#include "platform/core/json.h"

namespace Norvik::inline Analytics {

std::string EngagementConfig::ToString() const {
    return Format("EngagementConfig (Engaged[{0}] - EngagedHigh[{1}])", EngagedGamesStartedCount,
                  EngagedHighGamesStartedCount);
}

JSON_RECORD(EngagementConfig, EngagedGamesStartedCount, EngagedHighGamesStartedCount)

}  // namespace Norvik::inline Analytics
