#include "analytics/adapters/amplitude_analytics_controller.h"

#include "analytics/consent.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/versioning_controller.h"
#include "platform/core/json.h"
#include "platform/io/package.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

struct AmplitudeConfig {
    std::string ApiKey;
};
JSON_RECORD(AmplitudeConfig, ApiKey)

Backend::AmplitudeClient& Client() {
    return Backend::Services::instance().amplitude;
}

}  // namespace

Task<> AmplitudeAnalyticsController::Initialize() {
    const auto config = Package::LoadSettings<AmplitudeConfig>("AmplitudeConfig");
    Client().SetLogging(true);
    Client().TrackSessionEvents(true);
    Client().SetAppVersion(NV_VersioningController::GetAppVersion());
    Client().Init(config.ApiKey, UserData::uniqueId().HYQID);
    Debug::Log("Amplitude initialized with deviceId: [" + Client().DeviceId() + "]");
    SetGdprConsent(HaveConsent());
    co_return;
}

void AmplitudeAnalyticsController::SetUserID(std::string_view /*id*/) {
    Client().SetUserId(UserData::uniqueId().HYQID);
}

void AmplitudeAnalyticsController::SetGdprConsent(bool consent) {
    Client().SetOptOut(!consent);
    LogConsent(consent);
}

void AmplitudeAnalyticsController::SendProperty(std::string_view name, std::string_view value) {
    Client().SetUserProperty(name, value);
    LogPropertySent(name, value);
}

void AmplitudeAnalyticsController::SendEvent(std::string_view eventName, const EventParameters& parameters) {
    if (parameters.empty()) {
        Client().LogEvent(eventName);
    } else {
        Client().LogEvent(eventName, TypedValues(parameters));
    }
    LogEventSent(eventName, parameters);
}

}  // namespace Norvik::inline Analytics
