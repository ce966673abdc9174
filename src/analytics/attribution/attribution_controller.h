#pragma once

#include <memory>

#include "analytics/adapters/analytics_adapter.h"
#include "backend/local/attribution.h"

namespace Norvik::inline Analytics {

/// The dispatcher's side of an attribution service, which brings an analytics adapter of its own.
class AAttributionController : public Owner {
public:
    virtual AttributionService Service() const = 0;
    virtual Task<> Initialize() { return AnalyticsController->Initialize(); }
    virtual void SetGdprConsent(bool consent) { AnalyticsController->SetGdprConsent(consent); }

    std::shared_ptr<IAnalyticsController> AnalyticsController;

protected:
    static void SetMediationSegmentFilters(const Backend::TextPairs& filters);
};

}  // namespace Norvik::inline Analytics
