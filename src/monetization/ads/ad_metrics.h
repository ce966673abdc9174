#pragma once

#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik::inline Analytics {
enum class NV_Analytics_Ad_Type;
}

namespace Norvik::inline Ads {

enum class AdMetricType { impression, requested, clicked, received };

/// The counts of one ad type on one day.
struct AdMetrics {
    NV_Analytics_Ad_Type adType{};
    int impression = 0;
    int requested = 0;
    int clicked = 0;
    int received = 0;

    static int AdMetrics::* CounterOf(AdMetricType metric);
};

/// The counts of one day.
struct NV_AdMetricsHistory {
    NV_AdMetricsHistory() = default;
    /// With a zeroed record for every ad type.
    explicit NV_AdMetricsHistory(int day);

    /// The first record of that type, or null.
    AdMetrics* Find(NV_Analytics_Ad_Type type);
    const AdMetrics* Find(NV_Analytics_Ad_Type type) const;

    int daysFromMill = 0;
    std::vector<AdMetrics> adMetrics;
};

void to_json(Json& json, const NV_AdMetricsHistory& record);
void from_json(const Json& json, NV_AdMetricsHistory& record);

}  // namespace Norvik::inline Ads
