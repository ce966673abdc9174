#include "foundation/services/norvik_initializer.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/host/device.h"

namespace Norvik {
namespace {

constexpr int FramesPerSecond = 60;

template <class Service, class... Dependencies>
ServiceInitialization Start() {
    return {&Service::instance(), {&Dependencies::instance()...}};
}

std::vector<ServiceInitialization> BasicServiceList() {
    return {
        // TODO: Start<NV_LocalizationController>(),
        // TODO: Start<NV_GeoLocationController>(),
        // TODO: Start<NV_ConsentController, NV_GeoLocationController>(),
        // TODO: Start<NV_AppsflyerController>(),
    };
}

std::vector<ServiceInitialization> ServiceList() {
    return {
        // TODO: the Firebase services and NV_AnalyticsManager
        Start<NV_RemoteConfigController>(),
        // TODO: Start<NV_AdController, NV_RemoteConfigController>(),
        // TODO: Start<NV_FacebookController>(),
        // TODO: Start<NV_PlayFabController>(),
        // TODO: Start<NV_NotificationController, NV_FirestoreController, NV_RemoteConfigController>(),
    };
}

}  // namespace

NorvikInitializer::NorvikInitializer() : BasicServices(BasicServiceList()), Services(ServiceList()) {
    for (const auto& entry : BasicServices) AllServices.push_back(entry.service);
    for (const auto& entry : Services) AllServices.push_back(entry.service);

    Device::SetTargetFrameRate(FramesPerSecond);
    Debug::HookEngineLog();
    // TODO: UserData::Initialize and NV_VersionMigrator::MigrateGamePendingPreferences
}

Task<> NorvikInitializer::InitServices(const std::vector<ServiceInitialization>& servicesInitializations) {
    std::vector<Task<>> starts;
    for (const auto& [service, dependencies] : servicesInitializations) {
        starts.push_back(service->InitializeService(dependencies));
    }
    return WhenAll(std::move(starts));
}

Task<> NorvikInitializer::InitializeBasicServices() {
    co_await InitServices(BasicServices);
    // TODO: Attempt([] { NorvikAdapter::Initialize(); });
    OnInitialized.Raise();
}

Task<> NorvikInitializer::Inititalize() {
    co_await NextFrame();
    [[maybe_unused]] const DateTime start = DateTime::Now();
    co_await InitServices(Services);
    // TODO: Attempt([&] { NV_AnalyticsManager::instance().OnNorvikInitialized(DateTime::Now() - start); });
    OnServicesInitialized.Raise();
}

}  // namespace Norvik
