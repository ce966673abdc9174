#pragma once

#include <stdexcept>
#include <string_view>

#include "backend/faults.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Backend {

class Database;
class EmbeddedServer;

/// What a stand-in throws while its service is down or failing.
class ServiceUnavailable : public std::runtime_error {
public:
    explicit ServiceUnavailable(Service service);
};

/// The base of the local stand-ins for services that exist only as phone libraries. Each implements the interface
/// that the app calls, obeys the fault switches, and keeps its state in the embedded back end's database.
class StandIn : public Owner {
protected:
    StandIn(Service service, const Faults& faults, EmbeddedServer& embedded)
        : service(service), faults(faults), embedded(embedded) {}

    Fault CurrentFault() const { return faults.Of(service); }
    /// Up, if perhaps slow.
    bool IsWorking() const;
    /// Waits as long as the service takes to answer, a frame at least.
    RealSeconds Latency() const { return RealSeconds(CurrentFault() == Fault::Slow ? faults.slowSeconds : 0); }
    /// The same, then throws if it is not working.
    Task<> RoundTrip();

    /// Writes to the journal what the service has received; one that is not working receives nothing.
    void Receive(std::string_view kind, std::string_view name, const Json& details);
    void Receive(std::string_view kind, std::string_view name = {});

    Database& GetDatabase() const;

private:
    Service service;
    const Faults& faults;
    EmbeddedServer& embedded;
};

}  // namespace Backend
