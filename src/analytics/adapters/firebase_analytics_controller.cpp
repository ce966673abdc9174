#include "analytics/adapters/firebase_analytics_controller.h"

#include "analytics/consent.h"
#include "backend/local/firebase_analytics.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

Backend::IFirebaseAnalytics& Client() {
    return *Backend::Services::instance().firebaseAnalytics;
}

}  // namespace

Task<> FirebaseAnalyticsController::Initialize() {
    // Collection is switched first: an id set while it is off is dropped, and one set before consent is known leaks.
    SetGdprConsent(HaveConsent());
    SetUserID(UserData::uniqueId().HYQID);
    co_return;
}

void FirebaseAnalyticsController::SetUserID(std::string_view id) {
    Client().SetUserId(id);
}

void FirebaseAnalyticsController::SetGdprConsent(bool consent) {
    try {
        Client().SetAnalyticsCollectionEnabled(consent);
        LogConsent(consent);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void FirebaseAnalyticsController::SendProperty(std::string_view name, std::string_view value) {
    LogPropertySent(name, value);
    Client().SetUserProperty(name, value);
}

void FirebaseAnalyticsController::SendEvent(std::string_view eventName, const EventParameters& parameters) {
    LogEventSent(eventName, parameters);
    Client().LogEvent(eventName, TypedValues(parameters));
}

}  // namespace Norvik::inline Analytics
