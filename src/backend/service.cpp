#include "backend/service.h"

#include <algorithm>

namespace Backend {

std::optional<Service> ServiceNamed(std::string_view name) {
    const auto found = std::ranges::find(ServiceNames, name);
    if (found == ServiceNames.end()) return std::nullopt;
    return static_cast<Service>(found - ServiceNames.begin());
}

}  // namespace Backend
