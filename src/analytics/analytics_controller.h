#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analytics/adapters/analytics_adapter.h"
#include "platform/core/event.h"

namespace Norvik::inline Analytics {

class AAttributionController;

/// The dispatcher behind the analytics manager: it owns one adapter for each service, and decides which of them get
/// each event and property. What one adapter throws is logged, and never keeps anything from the others.
class NV_AnalyticsController final : public Owner {
public:
    NV_AnalyticsController();
    ~NV_AnalyticsController() override;

    /// Starts attribution, then the adapters of the active services. One that fails to start is left out.
    Task<> Initialize();
    /// Replaces the services that receive events; unknown names are skipped.
    void UpdateActiveServices(std::span<const std::string> names);
    void SetGdprConsent(bool consent);

    void SendAdEvent(NV_Analytics_Ad_Event event, const EventParameters& parameters);
    void SendCustomEvent(NV_Analytics_Custom_Event event, const EventParameters& parameters);
    void SendConversionUAEvent(NV_Analytics_Conversion_UA_Event event, const EventParameters& parameters);
    void SendConversionPersonaEvent(NV_Analytics_Conversion_Persona_Event event, const EventParameters& parameters);
    void SendConversionLifecycleEvent(NV_Analytics_Conversion_Lifecycle_Event event, const EventParameters& parameters);
    void SendConversionRetentionEvent(NV_Analytics_Conversion_Retention_Event event, const EventParameters& parameters);
    /// Goes to the targets of the event `valueName`, and is called `dynamicEvent` by all of them.
    void SendDynamicEvent(const std::string& dynamicEvent, std::string_view valueName,
                          const EventParameters& parameters);
    /// Waits until the manager is ready.
    void SendProperty(NV_Analytics_Property property, std::string value);

    /// The event's targets that are active.
    ServiceSet EnabledServices(std::string_view valueName) const;
    static EventParameters GenericParameters();
    static EventParameters AddGenericParams(EventParameters parameters);

    /// Raised for each service that an event or a property has been handed to, with the name that it goes by there.
    Event<AnalyticsService, const std::string&, const EventParameters&> OnEventSent;
    Event<AnalyticsService, NV_Analytics_Property, const std::string&> OnPropertySent;

private:
    using Naming = std::function<std::string(const IAnalyticsController&)>;

    Task<> InitializeAttributionController();
    Task<> InitializeAnalyticsServices();
    IAnalyticsController* AdapterOf(AnalyticsService service) const;
    void ForEachAdapter(const ServiceSet& services, const std::function<void(IAnalyticsController&)>& action) const;

    template <class T>
    void SendNamedBy(std::string (IAnalyticsController::*getName)(T) const, T event, const EventParameters& parameters);
    void Send(std::string_view valueName, const Naming& naming, const EventParameters& parameters);

    std::vector<std::shared_ptr<IAnalyticsController>> AnalyticsServices;  ///< in the order of their registration
    std::unique_ptr<AAttributionController> AttributionController;
    ServiceSet activeAnalyticsServices;
};

}  // namespace Norvik::inline Analytics
