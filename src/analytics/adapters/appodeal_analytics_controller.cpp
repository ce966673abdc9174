#include "analytics/adapters/appodeal_analytics_controller.h"

#include "analytics/consent.h"

namespace Norvik::inline Analytics {

Task<> AppodealAnalyticsController::Initialize() {
    SetGdprConsent(HaveConsent());
    co_return;
}

void AppodealAnalyticsController::SetUserID([[maybe_unused]] std::string_view id) {
    // TODO: the ad mediation's SetUserId(id)
}

void AppodealAnalyticsController::SetGdprConsent(bool consent) {
    consented = consent;
    // TODO: the ad mediation's UpdateConsent(consent)
}

void AppodealAnalyticsController::SendProperty([[maybe_unused]] std::string_view name,
                                               [[maybe_unused]] std::string_view value) {
    // The mediation goes on without consent, so unlike the other services it would take these.
    if (!consented) return;
    // TODO: the ad mediation's SetCustomFilter(name, value)
}

}  // namespace Norvik::inline Analytics
