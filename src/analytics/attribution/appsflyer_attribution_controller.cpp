/*
 * Receives the AppsFlyer library's callbacks, logs each of them, and turns successful conversion
 * data into key and value pairs for the ad mediation's segments. Initialize links the two ends:
 * the library's receiver calls this object, and this object raises an event that the segment
 * filter setter listens to. The other callbacks end at the log.
 */
#include "analytics/attribution/appsflyer_attribution_controller.h"

#include "analytics/adapters/appsflyer_analytics_controller.h"
#include "analytics/attribution/appsflyer_callback_receiver.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "backend/services.h"
#include "foundation/logging/guard.h"
#include "platform/core/json.h"

namespace Norvik::inline Analytics {
namespace {

// The fields picked from the conversion data, in the order in which the filters are produced. A
// key is tracked simply by being listed here.
constexpr std::array appsflyerConversionKeysToTrack{"af_status",
                                                    "media_source",
                                                    "af_siteid",
                                                    "af_keywords",
                                                    "agency",
                                                    "is_first_launch",
                                                    "campaign_id",
                                                    "adset_id",
                                                    "ad_id",
                                                    "orig_cost",
                                                    "retargeting_conversion_type",
                                                    "af_message"};

void LibraryLog(std::string_view callback, std::string_view text) {
    Backend::Services::instance().attribution->AFLog(Concat("[AppsFlyer] ", callback), text);
}

}  // namespace

Task<> AppsFlyerAttributionController::Initialize() {
    AnalyticsController = std::make_shared<AppsFlyerAnalyticsController>();
    // Subscribed before the listener is registered, so that conversion data arriving at once
    // already finds its handler.
    OnConversionDataSuccessAction.Add(*this, SetMediationSegmentFilters);
    // The receiver is a shared instance that is given this object's address, so this object must
    // outlive any callback.
    AppsflyerCallbackReceiver::instance().SetConversionDataCallbackListener(this);
    return AAttributionController::Initialize();
}

void AppsFlyerAttributionController::SetGdprConsent(bool consent) {
    NV_AppsflyerController::instance().SetGdprConsent(consent);
}

void AppsFlyerAttributionController::onConversionDataSuccess(const std::string& json) {
    // Logged before parsing, so that the raw text is on record even when it cannot be parsed.
    LibraryLog("onConversionDataSuccess", json);
    // Parsing throws on malformed JSON, and this is called from a library callback. The
    // subscribers run inside the same Attempt.
    Attempt([&] { OnConversionDataSuccessAction.Raise(GetAppsflyerSegmentFilters(json)); });
}

void AppsFlyerAttributionController::onConversionDataFail(const std::string& error) {
    LibraryLog("onConversionDataFail", error);
}

void AppsFlyerAttributionController::onAppOpenAttribution(const std::string& json) {
    LibraryLog("onAppOpenAttribution", json);
}

void AppsFlyerAttributionController::onAppOpenAttributionFailure(const std::string& error) {
    LibraryLog("onAppOpenAttributionFailure", error);
}

Backend::TextPairs AppsFlyerAttributionController::GetAppsflyerSegmentFilters(std::string_view json) {
    const Json conversionData = ParseJson(json);
    Backend::TextPairs filters;
    for (const char* key : appsflyerConversionKeysToTrack) {
        // The pointer leads into `conversionData`, which therefore has to stay alive through the
        // loop.
        if (const Json* value = FindField(conversionData, key)) {
            filters.emplace_back(key, ToText(*value));
        } else {
            // A missing key costs only its own filter. Data with just af_status and
            // is_first_launch yields two pairs and ten warnings.
            Debug::LogWarningFormat("Segment Filter {0} not found in conversionDataDictionary", key);
        }
    }
    return filters;
}

}  // namespace Norvik::inline Analytics
