#include "backend/faults.h"

#include "platform/host/device.h"

namespace Backend {
namespace {

bool NeedsNetwork(Service service) {
    return service != Service::Notifications && service != Service::Share;
}

}  // namespace

std::optional<Fault> FaultNamed(std::string_view name) {
    if (name == "up") return Fault::Up;
    if (name == "down") return Fault::Down;
    if (name == "slow") return Fault::Slow;
    if (name == "error") return Fault::Error;
    if (name == "garbage") return Fault::Garbage;
    if (name == "throttled") return Fault::Throttled;
    return std::nullopt;
}

Fault Faults::Of(Service service) const {
    if (Device::Reachability() == NetworkReachability::NotReachable && NeedsNetwork(service)) return Fault::Down;
    return faults[static_cast<std::size_t>(service)];
}

void Faults::Set(Service service, Fault fault) {
    faults[static_cast<std::size_t>(service)] = fault;
}

void Faults::SetAll(Fault fault) {
    faults.fill(fault);
}

}  // namespace Backend
