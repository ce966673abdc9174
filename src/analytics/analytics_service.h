#pragma once

#include <set>

namespace Norvik::inline Analytics {

enum class AnalyticsService { Firebase = 1, Appsflyer = 2, Appodeal = 4, Amplitude = 8, Facebook = 16 };
enum class AttributionService { AppsFlyer };

/// Ordered by value, which is the order in which services are started and served.
using ServiceSet = std::set<AnalyticsService>;

/// Those of `services` that are also in `allowed`.
inline ServiceSet Among(const ServiceSet& allowed, ServiceSet services) {
    std::erase_if(services, [&](AnalyticsService service) { return !allowed.contains(service); });
    return services;
}

}  // namespace Norvik::inline Analytics
