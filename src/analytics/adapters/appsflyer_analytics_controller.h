#pragma once

#include "analytics/adapters/analytics_adapter.h"

namespace Norvik::inline Analytics {

/// Takes events, some under the service's own names, and drops user properties.
class AppsFlyerAnalyticsController final : public AAnalyticsController {
public:
    AnalyticsService Service() const override { return AnalyticsService::Appsflyer; }
    Task<> Initialize() override;
    void SetUserID(std::string_view /*id*/) override {}
    void SetGdprConsent(bool consent) override;
    void SendProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SendEvent(std::string_view eventName, const EventParameters& parameters) override;

    std::string GetAdEventName(NV_Analytics_Ad_Event event) const override;
    std::string GetCustomEventName(NV_Analytics_Custom_Event event) const override;

private:
    std::string GetParameterNameInternal(NV_Analytics_Parameters parameter) const override;
};

}  // namespace Norvik::inline Analytics
