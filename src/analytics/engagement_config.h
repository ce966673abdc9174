#pragma once

#include <string>

#include "platform/core/json_fwd.h"

namespace Norvik::inline Analytics {

/// From how many started games a player counts as engaged, and as highly engaged. Comes from remote config.
struct EngagementConfig {
    std::string ToString() const;

    int EngagedGamesStartedCount = 5;
    int EngagedHighGamesStartedCount = 9;
};

void to_json(Json& json, const EngagementConfig& record);
void from_json(const Json& json, EngagementConfig& record);

}  // namespace Norvik::inline Analytics
