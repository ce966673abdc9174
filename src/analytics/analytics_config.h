#pragma once

#include <map>
#include <string>

#include "analytics/analytics_service.h"
#include "analytics/events/conversion_types.h"
#include "analytics/events/event_types.h"
#include "platform/core/json_fwd.h"

namespace Norvik::inline Analytics {

template <class T>
struct AnalyticsEventConfig {
    T Event{};
    bool Single = false;  ///< sent at most once per install
    ServiceSet TargetServices{AnalyticsService::Appsflyer};
};

struct AnalyticsPropertyConfig {
    NV_Analytics_Property Property{};
    ServiceSet TargetServices{AnalyticsService::Firebase};
};

template <class T>
using EventConfigs = std::map<T, AnalyticsEventConfig<T>>;

/// Which services run, and which of them get each event and property: "settings/AnalyticsConfig.json". There, a mask
/// is a list of service names, a record's "targetServicesMask" gives its `TargetServices`, and each table is a list.
struct AnalyticsConfig {
    static const AnalyticsConfig& instance();

    /// The services that are active at start.
    ServiceSet AnalyticsServices;
    Analytics::AttributionService AttributionService = Analytics::AttributionService::AppsFlyer;

    EventConfigs<NV_Analytics_Ad_Event> AdEventConfigs;
    EventConfigs<NV_Analytics_Custom_Event> CustomEventConfigs;
    EventConfigs<NV_Analytics_Conversion_UA_Event> ConversionUAEventConfigs;
    EventConfigs<NV_Analytics_Conversion_Persona_Event> ConversionPersonaEventConfigs;
    EventConfigs<NV_Analytics_Conversion_Lifecycle_Event> ConversionLifecycleEventConfigs;
    EventConfigs<NV_Analytics_Conversion_Retention_Event> ConversionRetentionEventConfigs;
    std::map<NV_Analytics_Property, AnalyticsPropertyConfig> PropertyConfigs;

    /// The targets of the events of all six tables, by member name.
    std::map<std::string, ServiceSet, std::less<>> EventTargets;
    /// Only services of `AnalyticsServices`.
    ServiceSet PropertyTargets(NV_Analytics_Property property) const;
};

/// A record that is missing or doubled is logged. Of doubled ones the first holds.
void from_json(const Json& json, AnalyticsConfig& config);

}  // namespace Norvik::inline Analytics
