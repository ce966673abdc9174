#include "analytics/adapters/appodeal_analytics_controller.h"

#include "analytics/consent.h"
#include "backend/local/ad_network.h"
#include "backend/services.h"

namespace Norvik::inline Analytics {
namespace {

Backend::IAdNetwork& Client() {
    return *Backend::Services::instance().ads;
}

}  // namespace

Task<> AppodealAnalyticsController::Initialize() {
    SetGdprConsent(HaveConsent());
    co_return;
}

void AppodealAnalyticsController::SetUserID(std::string_view id) {
    Client().SetUserId(id);
}

void AppodealAnalyticsController::SetGdprConsent(bool consent) {
    Client().UpdateConsent(consent);
}

void AppodealAnalyticsController::SendProperty(std::string_view name, std::string_view value) {
    Client().SetCustomFilter(name, value);
}

}  // namespace Norvik::inline Analytics
