#include "analytics/attribution/attribution_controller.h"

namespace Norvik::inline Analytics {

void AAttributionController::SetMediationSegmentFilters([[maybe_unused]] const Backend::TextPairs& filters) {
    // TODO: NV_AdController::instance().SetSegmentFilters(filters), once that service is ready.
}

}  // namespace Norvik::inline Analytics
