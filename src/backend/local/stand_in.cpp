#include "backend/local/stand_in.h"

#include "backend/embedded/embedded_server.h"

namespace Backend {

ServiceUnavailable::ServiceUnavailable(Service service)
    : std::runtime_error("The service '" + std::string(ServiceName(service)) + "' is unavailable") {}

bool StandIn::IsWorking() const {
    return CurrentFault() == Fault::Up || CurrentFault() == Fault::Slow;
}

Task<> StandIn::RoundTrip() {
    co_await Latency();
    // Tested after the wait, so a service that recovers meanwhile answers, and one that fails
    // meanwhile throws.
    if (!IsWorking()) throw ServiceUnavailable(service);
}

void StandIn::Receive(std::string_view kind, std::string_view name, const Json& details) {
    if (IsWorking()) embedded.journal.Write(service, kind, name, details);
}

void StandIn::Receive(std::string_view kind, std::string_view name) {
    if (IsWorking()) embedded.journal.Write(service, kind, name);
}

Database& StandIn::GetDatabase() const {
    return embedded.database;
}

}  // namespace Backend
