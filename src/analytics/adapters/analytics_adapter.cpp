#include "analytics/adapters/analytics_adapter.h"

#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "platform/core/json.h"

namespace Norvik::inline Analytics {
namespace {

std::string LowerName(Enumeration auto member) {
    return ToLower(NameOf(member));
}

}  // namespace

std::string AAnalyticsController::GetAdEventName(NV_Analytics_Ad_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetCustomEventName(NV_Analytics_Custom_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetConversionUAEventName(NV_Analytics_Conversion_UA_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetConversionPersonaEventName(NV_Analytics_Conversion_Persona_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetConversionLifecycleEventName(NV_Analytics_Conversion_Lifecycle_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetConversionRetentionEventName(NV_Analytics_Conversion_Retention_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetGameEventName(GM_Analytics_Event event) const {
    return LowerName(event);
}

std::string AAnalyticsController::GetParameterNameInternal(NV_Analytics_Parameters parameter) const {
    return LowerName(parameter);
}

std::string AAnalyticsController::GetParameterName(const NV_Parameter& parameter) const {
    if (parameter.parameterName) return GetParameterNameInternal(*parameter.parameterName);
    return ToLower(parameter.parameterDynamicName);
}

Json AAnalyticsController::TypedValues(const EventParameters& parameters) const {
    Json values = Json::object();
    for (const NV_Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[GetParameterName(parameter)] = value; }, parameter.parameterValue);
    }
    return values;
}

void AAnalyticsController::LogConsent(bool consent) const {
    Debug::LogFormat(consent ? "Consent Given to {0}" : "Consent Removed from {0}", Service());
}

void AAnalyticsController::LogEventSent(std::string_view eventName, const EventParameters& parameters) const {
    Debug::LogWarningFormat("HYQ Event Sent to {0}: {1} with parameters: [{2}]", Service(), eventName,
                            Common::ParametersToString(parameters));
}

void AAnalyticsController::LogPropertySent(std::string_view name, std::string_view value) const {
    Debug::LogWarningFormat("HYQ Property Sent to {0}: {1} with value: [{2}]", Service(), name, value);
}

}  // namespace Norvik::inline Analytics
