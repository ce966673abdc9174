#pragma once

#include "analytics/adapters/analytics_adapter.h"

namespace Norvik::inline Analytics {

/// Turns user properties into the ad mediation's segment filters, and drops events.
class AppodealAnalyticsController final : public AAnalyticsController {
public:
    AnalyticsService Service() const override { return AnalyticsService::Appodeal; }
    Task<> Initialize() override;
    void SetUserID(std::string_view id) override;
    void SetGdprConsent(bool consent) override;
    void SendProperty(std::string_view name, std::string_view value) override;
    void SendEvent(std::string_view /*eventName*/, const EventParameters& /*parameters*/) override {}
};

}  // namespace Norvik::inline Analytics
