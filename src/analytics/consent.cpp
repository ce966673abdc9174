#include "analytics/consent.h"

namespace Norvik::inline Analytics {

bool HaveConsent() {
    return true;  // TODO: NV_ConsentController::instance().HaveConsent()
}

void FollowConsent(const Owner& owner, std::function<void(bool)> callback) {
    const auto pass = [callback = std::move(callback)] { callback(HaveConsent()); };
    // TODO: in place of the next line, with `auto& consent = NV_ConsentController::instance()`:
    //       consent.ConsentChanged.Add(owner, [pass](bool) { pass(); }); consent.WhenReady(owner, pass);
    owner.Guarded(pass)();
}

}  // namespace Norvik::inline Analytics
