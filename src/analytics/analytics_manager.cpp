#include "analytics/analytics_manager.h"

#include "analytics/analytics_config.h"
#include "analytics/analytics_controller.h"
#include "analytics/consent.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"
#include "player/firebase/firestore_controller.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

template <class T>
EventTable<T> CreateTable(const EventConfigs<T>& records, NV_AnalyticsController& controller,
                          void (NV_AnalyticsController::*send)(T, const EventParameters&)) {
    const auto sendDynamic = [&controller](const std::string& name, T event, const EventParameters& parameters) {
        controller.SendDynamicEvent(name, NameOf(event), parameters);
    };
    EventTable<T> table;
    for (const T event : ValuesOf<T>()) {
        const bool single = records.contains(event) && records.at(event).Single;
        table.try_emplace(event, event, single, std::bind_front(send, &controller), sendDynamic);
    }
    return table;
}

}  // namespace

NV_AnalyticsManager::NV_AnalyticsManager() : controller(std::make_unique<NV_AnalyticsController>()) {
    CreateEvents();
}

NV_AnalyticsManager::~NV_AnalyticsManager() = default;

void NV_AnalyticsManager::CreateEvents() {
    using Dispatcher = NV_AnalyticsController;
    const AnalyticsConfig& config = AnalyticsConfig::instance();
    data = {
        CreateTable(config.AdEventConfigs, *controller, &Dispatcher::SendAdEvent),
        CreateTable(config.CustomEventConfigs, *controller, &Dispatcher::SendCustomEvent),
        CreateTable(config.ConversionUAEventConfigs, *controller, &Dispatcher::SendConversionUAEvent),
        CreateTable(config.ConversionPersonaEventConfigs, *controller, &Dispatcher::SendConversionPersonaEvent),
        CreateTable(config.ConversionLifecycleEventConfigs, *controller, &Dispatcher::SendConversionLifecycleEvent),
        CreateTable(config.ConversionRetentionEventConfigs, *controller, &Dispatcher::SendConversionRetentionEvent),
    };
}

Task<> NV_AnalyticsManager::InitializeRequirements() {
    co_await controller->Initialize();

    auto& remoteConfig = NV_RemoteConfigController::instance();
    remoteConfig.RegisterFetchCallback(*this, [this] { LoadEngagementConfig(); });
    remoteConfig.RegisterFetchCallback(*this, [this] { SendABTestGroup(); });
    NV_FirestoreController::instance().OnInitialized.Add(*this, &NV_AnalyticsManager::OnFirestoreReady);

    SetGdprConsent(HaveConsent());
    FollowConsent(*this, [this](bool consent) {
        if (IsReady()) SetGdprConsent(consent);
    });
    SendCachedEvents();

    if (UserData::userStats().IsFirstOpenEver()) {
        SendDefaultProperties();
    } else {
        SendUniqueIds();
        SendDevMode();
    }
}

void NV_AnalyticsManager::SetGdprConsent(bool consent) {
    controller->SetGdprConsent(consent);
}

void NV_AnalyticsManager::CacheEvent(IAnalyticsEvent& event, AnalyticsEventData eventData) {
    CachedEvents.push_back({&event, std::move(eventData)});
}

void NV_AnalyticsManager::SendCachedEvents() {
    for (; !CachedEvents.empty(); CachedEvents.pop_front()) {
        CachedEvents.front().event->SendEvent(CachedEvents.front().data);
    }
}

void NV_AnalyticsManager::LoadEngagementConfig() {
    EngagementConfig = NV_RemoteConfigController::instance().GetRCValueForObject(RCNorvikInternal::RCNV_ENGAGEMENT,
                                                                                 Analytics::EngagementConfig{});
}

void NV_AnalyticsManager::OnFirestoreReady() {
    SendDevMode();
    UpdateEventsWithSuffix();
    UpdateScreenViewsBlacklist();
    UpdateActiveServices();
}

Task<std::optional<std::vector<std::string>>> NV_AnalyticsManager::ReadRoutingList(std::string document,
                                                                                   std::string field) {
    try {
        const auto snapshot =
            co_await NV_FirestoreController::ProjectCollection(ANALYTICS_COLLECTION).Document(document).Get();
        co_return snapshot.TryGet<std::vector<std::string>>(field);
    } catch (const std::exception& error) {
        LogWarning(Format("Could not read {0}/{1}: {2}", ANALYTICS_COLLECTION, document, error.what()));
    }
    co_return std::nullopt;
}

Task<> NV_AnalyticsManager::UpdateEventsWithSuffix() {
    if (const auto events = co_await ReadRoutingList(SUFFIX_DOCUMENT, "events")) data.RefreshEventWithSuffix(*events);
}

Task<> NV_AnalyticsManager::UpdateScreenViewsBlacklist() {
    if (const auto screens = co_await ReadRoutingList(SCREENVIEW_BLACKLIST_DOCUMENT, "screenviews")) {
        ScreenViewBlacklist = *screens;
    }
}

Task<> NV_AnalyticsManager::UpdateActiveServices() {
    if (const auto services = co_await ReadRoutingList(SERVICE_DOCUMENT, "services")) {
        controller->UpdateActiveServices(*services);
    }
}

}  // namespace Norvik::inline Analytics
