#include "monetization/ads/ad_metrics.h"

#include "analytics/events/event_types.h"
#include "platform/core/json.h"

namespace Norvik::inline Ads {
namespace {

auto* FirstOfType(auto& records, NV_Analytics_Ad_Type type) {
    const auto found = std::ranges::find(records, type, &AdMetrics::adType);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

JSON_RECORD(AdMetrics, adType, impression, requested, clicked, received)
JSON_RECORD(NV_AdMetricsHistory, daysFromMill, adMetrics)

int AdMetrics::* AdMetrics::CounterOf(AdMetricType metric) {
    constexpr std::array Counters{&AdMetrics::impression, &AdMetrics::requested, &AdMetrics::clicked,
                                  &AdMetrics::received};
    return Counters.at(static_cast<std::size_t>(metric));
}

NV_AdMetricsHistory::NV_AdMetricsHistory(int day) : daysFromMill(day) {
    for (const auto type : ValuesOf<NV_Analytics_Ad_Type>()) adMetrics.push_back({.adType = type});
}

AdMetrics* NV_AdMetricsHistory::Find(NV_Analytics_Ad_Type type) {
    return FirstOfType(adMetrics, type);
}

const AdMetrics* NV_AdMetricsHistory::Find(NV_Analytics_Ad_Type type) const {
    return FirstOfType(adMetrics, type);
}

}  // namespace Norvik::inline Ads
