#pragma once

#include <functional>

#include "foundation/services/service.h"
#include "foundation/services/singleton.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Norvik {

/// The service container. It knows which service waits for which, and starts them in two lists: those needed before
/// the consent screen, and the others, behind the loading screen.
class NorvikInitializer final : public Singleton<NorvikInitializer> {
public:
    /// Makes every service, and loads the player's records.
    NorvikInitializer();

    /// Raised when each service of its list is usable or has failed.
    Event<> OnInitialized;
    Event<> OnServicesInitialized;

    Task<> InitializeBasicServices();
    Task<> Inititalize();
    static Task<> InitServices(const std::vector<ServiceInitialization>& servicesInitializations);
    /// Starts a list, then runs `conclude` with the time that this took. What that throws is only logged.
    Task<> StartList(std::vector<ServiceInitialization> list, std::function<void(TimeSpan)> conclude);

    std::vector<ServiceInitialization> BasicServices;
    std::vector<ServiceInitialization> Services;
    /// In the order in which they hear of quitting and focus.
    std::vector<IService*> AllServices;
};

}  // namespace Norvik
