#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "backend/service.h"

namespace Backend {

enum class Fault {
    Up,
    Down,       ///< cannot be reached
    Slow,       ///< answers after `Faults::slowSeconds`, unless the request times out first
    Error,      ///< answers with a failure
    Garbage,    ///< reports success, with a body that makes no sense
    Throttled,  ///< answers that the device sends too much, as the service itself would
};

/// The fault called "up", "down", "slow", "error", "garbage" or "throttled".
std::optional<Fault> FaultNamed(std::string_view name);

/// The switches with which tests and scripts make services misbehave.
class Faults {
public:
    /// While the device reports no network, every service that needs the network is down.
    Fault Of(Service service) const;
    void Set(Service service, Fault fault);
    void SetAll(Fault fault);

    /// Longer than start-up waits for anything, shorter than the clients' time-outs. Raise it to make them time out.
    double slowSeconds = 6;

private:
    std::array<Fault, ServiceNames.size()> faults{};
};

}  // namespace Backend
