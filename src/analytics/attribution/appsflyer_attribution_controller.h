#pragma once

#include "analytics/attribution/attribution_controller.h"
#include "platform/core/event.h"

namespace Norvik::inline Analytics {

/// Hears where the install came from, and passes that on to the ad service as segment filters.
class AppsFlyerAttributionController final : public AAttributionController, public Backend::IConversionDataListener {
public:
    AttributionService Service() const override { return AttributionService::AppsFlyer; }
    Task<> Initialize() override;
    void SetGdprConsent(bool consent) override;

    void onConversionDataSuccess(const std::string& json) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& json) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    /// The tracked keys that the conversion data has, each with its value as JSON text. Throws JsonError.
    static Backend::TextPairs GetAppsflyerSegmentFilters(std::string_view json);

    Event<const Backend::TextPairs&> OnConversionDataSuccessAction;
};

}  // namespace Norvik::inline Analytics
