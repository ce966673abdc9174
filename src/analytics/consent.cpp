/*
 * Gives analytics its view of the consent service.
 */
#include "analytics/consent.h"

#include "engagement/consent/consent_controller.h"

namespace Norvik::inline Analytics {

bool HaveConsent() {
    return NV_ConsentController::instance().HaveConsent();
}

void FollowConsent(const Owner& owner, std::function<void(bool)> callback) {
    const auto pass = [callback = std::move(callback)] { callback(HaveConsent()); };
    // The event's own flag is ignored; both paths ask HaveConsent, so callers get the same answer
    // as from a direct query.
    NV_ConsentController::instance().ConsentChanged.Add(owner, [pass](bool) { pass(); });
    NV_ConsentController::instance().WhenReady(owner, pass);
}

}  // namespace Norvik::inline Analytics
