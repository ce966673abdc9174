#include "analytics/analytics_controller.h"

#include <algorithm>

#include "analytics/adapters/amplitude_analytics_controller.h"
#include "analytics/adapters/appodeal_analytics_controller.h"
#include "analytics/adapters/appsflyer_analytics_controller.h"
#include "analytics/adapters/firebase_analytics_controller.h"
#include "analytics/analytics_config.h"
#include "analytics/analytics_manager.h"
#include "analytics/attribution/appsflyer_attribution_controller.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

NV_AnalyticsManager& Manager() {
    return NV_AnalyticsManager::instance();
}

std::shared_ptr<IAnalyticsController> CreateAdapter(AnalyticsService service) {
    switch (service) {
        case AnalyticsService::Firebase: return std::make_shared<FirebaseAnalyticsController>();
        case AnalyticsService::Appsflyer: return std::make_shared<AppsFlyerAnalyticsController>();
        case AnalyticsService::Appodeal: return std::make_shared<AppodealAnalyticsController>();
        case AnalyticsService::Amplitude: return std::make_shared<AmplitudeAnalyticsController>();
        case AnalyticsService::Facebook: break;
    }
    return nullptr;
}

}  // namespace

NV_AnalyticsController::NV_AnalyticsController() = default;
NV_AnalyticsController::~NV_AnalyticsController() = default;

Task<> NV_AnalyticsController::Initialize() {
    co_await InitializeAttributionController();
    activeAnalyticsServices = AnalyticsConfig::instance().AnalyticsServices;
    co_await InitializeAnalyticsServices();
}

Task<> NV_AnalyticsController::InitializeAttributionController() {
    if (AnalyticsConfig::instance().AttributionService != AttributionService::AppsFlyer) co_return;
    AttributionController = std::make_unique<AppsFlyerAttributionController>();
    try {
        co_await AttributionController->Initialize();
        AnalyticsServices.push_back(AttributionController->AnalyticsController);
    } catch (const std::exception& error) {
        Manager().LogException(error);
    }
}

Task<> NV_AnalyticsController::InitializeAnalyticsServices() {
    for (const AnalyticsService service : ServiceSet(activeAnalyticsServices)) {
        if (AdapterOf(service)) continue;
        const auto adapter = CreateAdapter(service);
        if (!adapter) continue;
        AnalyticsServices.push_back(adapter);
        try {
            co_await adapter->Initialize();
        } catch (const std::exception& error) {
            std::erase(AnalyticsServices, adapter);
            Manager().LogException(error);
        }
    }
}

void NV_AnalyticsController::UpdateActiveServices(std::span<const std::string> names) {
    activeAnalyticsServices.clear();
    for (const std::string& name : names) {
        if (const auto service = ParseEnum<AnalyticsService>(name, LetterCase::Ignore)) {
            activeAnalyticsServices.insert(*service);
        }
    }
    InitializeAnalyticsServices();
}

void NV_AnalyticsController::SetGdprConsent(bool consent) {
    Debug::LogFormat(consent ? "[{0}]: Giving Consent" : "[{0}]: Removing Consent",
                     "Norvik.Analytics.NV_AnalyticsController");
    if (AttributionController) Attempt([&] { AttributionController->SetGdprConsent(consent); });
    for (const auto& adapter : AnalyticsServices) Attempt([&] { adapter->SetGdprConsent(consent); });
}

template <class T>
void NV_AnalyticsController::SendNamedBy(std::string (IAnalyticsController::*getName)(T) const, T event,
                                         const EventParameters& parameters) {
    Manager().Log(Format("Sending {0}", event));
    Send(NameOf(event), [=](const IAnalyticsController& adapter) { return (adapter.*getName)(event); }, parameters);
}

void NV_AnalyticsController::SendAdEvent(NV_Analytics_Ad_Event event, const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetAdEventName, event, parameters);
}

void NV_AnalyticsController::SendCustomEvent(NV_Analytics_Custom_Event event, const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetCustomEventName, event, parameters);
}

void NV_AnalyticsController::SendConversionUAEvent(NV_Analytics_Conversion_UA_Event event,
                                                   const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetConversionUAEventName, event, parameters);
}

void NV_AnalyticsController::SendConversionPersonaEvent(NV_Analytics_Conversion_Persona_Event event,
                                                        const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetConversionPersonaEventName, event, parameters);
}

void NV_AnalyticsController::SendConversionLifecycleEvent(NV_Analytics_Conversion_Lifecycle_Event event,
                                                          const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetConversionLifecycleEventName, event, parameters);
}

void NV_AnalyticsController::SendConversionRetentionEvent(NV_Analytics_Conversion_Retention_Event event,
                                                          const EventParameters& parameters) {
    SendNamedBy(&IAnalyticsController::GetConversionRetentionEventName, event, parameters);
}

void NV_AnalyticsController::SendDynamicEvent(const std::string& dynamicEvent, std::string_view valueName,
                                              const EventParameters& parameters) {
    Manager().Log("Sending " + dynamicEvent);
    Send(valueName, [&](const IAnalyticsController&) { return dynamicEvent; }, parameters);
}

void NV_AnalyticsController::Send(std::string_view valueName, const Naming& naming, const EventParameters& parameters) {
    const EventParameters all = AddGenericParams(parameters);
    ForEachAdapter(EnabledServices(valueName), [&](IAnalyticsController& adapter) {
        const std::string name = naming(adapter);
        adapter.SendEvent(name, all);
        OnEventSent.Raise(adapter.Service(), name, all);
    });
}

void NV_AnalyticsController::SendProperty(NV_Analytics_Property property, std::string value) {
    Manager().Log(Format("Sending {0}", property));
    Manager().WhenReady(*this, [this, property, value = std::move(value)] {
        ForEachAdapter(AnalyticsConfig::instance().PropertyTargets(property), [&](IAnalyticsController& adapter) {
            adapter.SendProperty(NameOf(property), value);
            OnPropertySent.Raise(adapter.Service(), property, value);
        });
    });
}

ServiceSet NV_AnalyticsController::EnabledServices(std::string_view valueName) const {
    const auto& targets = AnalyticsConfig::instance().EventTargets;
    const auto found = targets.find(valueName);
    return found == targets.end() ? ServiceSet{} : Among(activeAnalyticsServices, found->second);
}

EventParameters NV_AnalyticsController::GenericParameters() {
    using enum NV_Analytics_Parameters;
    return {NV_Parameter::FromString(HYQ_ID, UserData::uniqueId().HYQID),
            NV_Parameter::FromString(AF_ID, NV_AppsflyerController::AppsFlyerId()),
            NV_Parameter::FromString(DEBUG_MODE, FormatValue(DebugManager::IsDebugActive()))};
}

EventParameters NV_AnalyticsController::AddGenericParams(EventParameters parameters) {
    std::ranges::move(GenericParameters(), std::back_inserter(parameters));
    return parameters;
}

IAnalyticsController* NV_AnalyticsController::AdapterOf(AnalyticsService service) const {
    const auto found = std::ranges::find(AnalyticsServices, service, &IAnalyticsController::Service);
    return found == AnalyticsServices.end() ? nullptr : found->get();
}

void NV_AnalyticsController::ForEachAdapter(const ServiceSet& services,
                                            const std::function<void(IAnalyticsController&)>& action) const {
    for (const AnalyticsService service : services) {
        if (IAnalyticsController* adapter = AdapterOf(service)) Attempt([&] { action(*adapter); });
    }
}

}  // namespace Norvik::inline Analytics
