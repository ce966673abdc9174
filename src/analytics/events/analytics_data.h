#pragma once

#include <map>
#include <span>
#include <string>

#include "analytics/events/analytics_event.h"
#include "analytics/events/conversion_types.h"

namespace Norvik::inline Analytics {

template <class T>
using EventTable = std::map<T, NV_AnalyticsEvent<T>>;

/// One event object for each member of the six event enumerations.
struct AnalyticsData {
    /// Enables the suffix of exactly the events named.
    void RefreshEventWithSuffix(std::span<const std::string> names);

    EventTable<NV_Analytics_Ad_Event> AdEvents;
    EventTable<NV_Analytics_Custom_Event> CustomEvents;
    EventTable<NV_Analytics_Conversion_UA_Event> ConversionUAEvents;
    EventTable<NV_Analytics_Conversion_Persona_Event> ConversionPersonaEvents;
    EventTable<NV_Analytics_Conversion_Lifecycle_Event> ConversionLifecycleEvents;
    EventTable<NV_Analytics_Conversion_Retention_Event> ConversionRetentionEvents;
};

}  // namespace Norvik::inline Analytics
