/*
 * Builds the two start lists with their dependencies and runs each list as one awaitable task. The
 * constructor obtains the services and prepares the player's data; `InitializeBasicServices` and
 * `Inititalize` then start one list each, run a closing step and raise their event. The second
 * list depends on a service of the first, so the basic services have to be started as well for it
 * to finish.
 */
#include "foundation/services/norvik_initializer.h"

#include "analytics/analytics_manager.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/notifications/notification_controller.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/host/device.h"
#include "player/firebase/crashlytics_controller.h"
#include "player/firebase/facebook_controller.h"
#include "player/firebase/firebase_auth_controller.h"
#include "player/firebase/firebase_dependencies_controller.h"
#include "player/firebase/firestore_controller.h"
#include "player/location/geo_location_controller.h"
#include "player/playfab/playfab_controller.h"
#include "player/user_data.h"
#include "player/version_migrator.h"
#include "session/norvik_adapter.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

constexpr int FramesPerSecond = 60;

// The first type is the service and the rest are what it waits for: `Start<NV_AdController,
// NV_RemoteConfigController>()` pairs the ad controller with a list of one. Going through
// `instance()` lets an entry name a service whose own entry comes later.
template <class Service, class... Dependencies>
ServiceInitialization Start() {
    return {&Service::instance(), {&Dependencies::instance()...}};
}

std::vector<ServiceInitialization> BasicServiceList() {
    return {
        Start<NV_LocalizationController>(),
        Start<NV_GeoLocationController>(),
        Start<NV_ConsentController, NV_GeoLocationController>(),
        Start<NV_AppsflyerController>(),
    };
}

// The dependencies, not the order of entries, decide who goes first: Firebase dependencies, then
// analytics, then authentication, then Firestore, then notifications. Keep them free of cycles,
// since services that wait for each other never settle and the list would never end. Analytics
// also waits for `NV_AppsflyerController`, which is in the basic list.
std::vector<ServiceInitialization> ServiceList() {
    return {
        Start<NV_FirebaseDependenciesController>(),
        Start<NV_FirebaseAuthController, NV_AnalyticsManager, NV_FirebaseDependenciesController>(),
        Start<NV_FirestoreController, NV_AnalyticsManager, NV_FirebaseAuthController,
              NV_FirebaseDependenciesController>(),
        Start<NV_CrashlyticsController, NV_FirebaseDependenciesController>(),
        Start<NV_AnalyticsManager, NV_FirebaseDependenciesController, NV_AppsflyerController>(),
        Start<NV_RemoteConfigController, NV_AnalyticsManager, NV_FirebaseDependenciesController>(),
        Start<NV_AdController, NV_RemoteConfigController>(),
        Start<NV_FacebookController>(),
        Start<NV_PlayFabController>(),
        Start<NV_NotificationController, NV_FirestoreController, NV_RemoteConfigController>(),
    };
}

}  // namespace

// The lists are built before the body runs, so the constructor of a service made here cannot count
// on `UserData::Initialize` having run. Basic services come first in `AllServices`.
NorvikInitializer::NorvikInitializer() : BasicServices(BasicServiceList()), Services(ServiceList()) {
    for (const auto& entry : BasicServices) AllServices.push_back(entry.service);
    for (const auto& entry : Services) AllServices.push_back(entry.service);

    Device::SetTargetFrameRate(FramesPerSecond);
    Debug::HookEngineLog();
    UserData::Initialize();
    NV_VersionMigrator::MigrateGamePendingPreferences();
}

// All services are started before any is awaited. Awaiting them one by one would hang, because
// authentication stands ahead of the analytics it waits for. This is no coroutine and each service
// gets its own copy of the dependencies, so the list need not outlive the call.
Task<> NorvikInitializer::InitServices(const std::vector<ServiceInitialization>& servicesInitializations) {
    std::vector<Task<>> starts;
    for (const auto& [service, dependencies] : servicesInitializations) {
        starts.push_back(service->InitializeService(dependencies));
    }
    return WhenAll(std::move(starts));
}

// The list and `conclude` are taken by value because they must survive the suspension.
Task<> NorvikInitializer::StartList(std::vector<ServiceInitialization> list, std::function<void(TimeSpan)> conclude) {
    const DateTime start = DateTime::Now();
    co_await InitServices(list);
    // Guarded so that an exception in `conclude` cannot keep the callers from raising their event.
    Attempt([&] { conclude(DateTime::Now() - start); });
}

Task<> NorvikInitializer::InitializeBasicServices() {
    // The adapter is initialized before `OnInitialized` is raised, so listeners find that step
    // already attempted.
    co_await StartList(BasicServices, [](TimeSpan) { NorvikAdapter::instance().Initialize(); });
    OnInitialized.Raise();
}

Task<> NorvikInitializer::Inititalize() {
    // This frame is not part of the elapsed time handed to analytics, as the clock starts in
    // `StartList`.
    co_await NextFrame();
    co_await StartList(Services,
                       [](TimeSpan elapsed) { NV_AnalyticsManager::instance().OnNorvikInitialized(elapsed); });
    OnServicesInitialized.Raise();
}

}  // namespace Norvik
