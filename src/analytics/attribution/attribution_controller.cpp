#include "analytics/attribution/attribution_controller.h"

#include "monetization/ads/ad_controller.h"

namespace Norvik::inline Analytics {

void AAttributionController::SetMediationSegmentFilters(const Backend::TextPairs& filters) {
    // The ad service starts after analytics, and has no mediation until then.
    auto& ads = NV_AdController::instance();
    ads.WhenReady(ads, [&ads, filters] { ads.SetSegmentFilters({filters.begin(), filters.end()}); });
}

}  // namespace Norvik::inline Analytics
