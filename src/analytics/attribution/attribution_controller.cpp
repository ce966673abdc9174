#include "analytics/attribution/attribution_controller.h"

#include "monetization/ads/ad_controller.h"

namespace Norvik::inline Analytics {

void AAttributionController::SetMediationSegmentFilters(const Backend::TextPairs& filters) {
    NV_AdController& ads = NV_AdController::instance();
    ads.WhenReady(ads, [&ads, filters] { ads.SetSegmentFilters({filters.begin(), filters.end()}); });
}

}  // namespace Norvik::inline Analytics
