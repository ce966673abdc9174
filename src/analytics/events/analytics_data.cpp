/*
 * Switches event suffixes on or off across all the event tables from one list of names.
 */
#include "analytics/events/analytics_data.h"

#include <algorithm>

namespace Norvik::inline Analytics {

void AnalyticsData::RefreshEventWithSuffix(std::span<const std::string> names) {
    const auto refresh = [names](auto& table) {
        // Events not on the list are switched off, so an empty list disables every suffix.
        for (auto& [type, event] : table) event.SetSuffixEnabled(std::ranges::count(names, event.Name()) > 0);
    };
    refresh(AdEvents);
    refresh(CustomEvents);
    refresh(ConversionUAEvents);
    refresh(ConversionPersonaEvents);
    refresh(ConversionLifecycleEvents);
    refresh(ConversionRetentionEvents);
}

}  // namespace Norvik::inline Analytics
