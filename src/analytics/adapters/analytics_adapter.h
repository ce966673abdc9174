#pragma once

#include <string>
#include <string_view>

#include "analytics/analytics_service.h"
#include "analytics/events/conversion_types.h"
#include "analytics/events/parameter.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Norvik::inline Analytics {

/// The adapter of one analytics service.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    virtual AnalyticsService Service() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void SetUserID(std::string_view id) = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void SendProperty(std::string_view name, std::string_view value) = 0;
    virtual void SendEvent(std::string_view eventName, const EventParameters& parameters) = 0;

    virtual std::string GetAdEventName(NV_Analytics_Ad_Event event) const = 0;
    virtual std::string GetCustomEventName(NV_Analytics_Custom_Event event) const = 0;
    virtual std::string GetConversionUAEventName(NV_Analytics_Conversion_UA_Event event) const = 0;
    virtual std::string GetConversionPersonaEventName(NV_Analytics_Conversion_Persona_Event event) const = 0;
    virtual std::string GetConversionLifecycleEventName(NV_Analytics_Conversion_Lifecycle_Event event) const = 0;
    virtual std::string GetConversionRetentionEventName(NV_Analytics_Conversion_Retention_Event event) const = 0;
    virtual std::string GetGameEventName(GM_Analytics_Event event) const = 0;
};

/// The base of the adapters. It names events and parameters by their members' names in lower case.
class AAnalyticsController : public IAnalyticsController, public Owner {
public:
    std::string GetAdEventName(NV_Analytics_Ad_Event event) const override;
    std::string GetCustomEventName(NV_Analytics_Custom_Event event) const override;
    std::string GetConversionUAEventName(NV_Analytics_Conversion_UA_Event event) const override;
    std::string GetConversionPersonaEventName(NV_Analytics_Conversion_Persona_Event event) const override;
    std::string GetConversionLifecycleEventName(NV_Analytics_Conversion_Lifecycle_Event event) const override;
    std::string GetConversionRetentionEventName(NV_Analytics_Conversion_Retention_Event event) const override;
    std::string GetGameEventName(GM_Analytics_Event event) const override;

    std::string GetParameterName(const NV_Parameter& parameter) const;

protected:
    virtual std::string GetParameterNameInternal(NV_Analytics_Parameters parameter) const;

    /// An object under this service's names, in which numbers stay numbers.
    Json TypedValues(const EventParameters& parameters) const;

    void LogConsent(bool consent) const;
    void LogEventSent(std::string_view eventName, const EventParameters& parameters) const;
    void LogPropertySent(std::string_view name, std::string_view value) const;
};

}  // namespace Norvik::inline Analytics
