#include "analytics/adapters/appsflyer_analytics_controller.h"

#include "analytics/attribution/appsflyer_controller.h"
#include "analytics/consent.h"
#include "backend/local/attribution.h"
#include "backend/services.h"

namespace Norvik::inline Analytics {

Task<> AppsFlyerAnalyticsController::Initialize() {
    SetGdprConsent(HaveConsent());
    Backend::Services::instance().attribution->HandlePushNotifications();
    co_return;
}

void AppsFlyerAnalyticsController::SetGdprConsent(bool consent) {
    NV_AppsflyerController::instance().SetGdprConsent(consent);
    LogConsent(consent);
}

void AppsFlyerAnalyticsController::SendEvent(std::string_view eventName, const EventParameters& parameters) {
    Backend::TextPairs values;
    for (const NV_Parameter& parameter : parameters)
        values.emplace_back(GetParameterName(parameter), parameter.ValueText());
    Backend::Services::instance().attribution->SendEvent(eventName, values);
    LogEventSent(eventName, parameters);
}

std::string AppsFlyerAnalyticsController::GetAdEventName(NV_Analytics_Ad_Event event) const {
    using enum NV_Analytics_Ad_Event;
    switch (event) {
        case Ad_View: return "af_ad_view";
        case Ad_Click: return "af_ad_click";
        default: return AAnalyticsController::GetAdEventName(event);
    }
}

std::string AppsFlyerAnalyticsController::GetCustomEventName(NV_Analytics_Custom_Event event) const {
    using enum NV_Analytics_Custom_Event;
    switch (event) {
        case Tutorial_Completion: return "af_tutorial_completion";
        case Invite_Send: return "af_invite";
        case Rate: return "af_rate";
        case Purchase: return "af_purchase";
        case Notification_Open: return "af_opened_from_push_notification";
        default: return AAnalyticsController::GetCustomEventName(event);
    }
}

std::string AppsFlyerAnalyticsController::GetParameterNameInternal(NV_Analytics_Parameters parameter) const {
    using enum NV_Analytics_Parameters;
    switch (parameter) {
        case CURRENCY: return "af_currency";
        case REVENUE: return "af_revenue";
        case CONTENT_ID: return "af_content_id";
        case TOTAL: return "af_content_type";  // not CONTENT_TYPE: existing reports read the total under this name
        case RATE: return "af_rating_value";
        case MAX_RATE: return "af_max_rating_value";
        default: return AAnalyticsController::GetParameterNameInternal(parameter);
    }
}

}  // namespace Norvik::inline Analytics
