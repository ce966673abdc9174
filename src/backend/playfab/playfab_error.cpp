#include "backend/playfab/playfab_error.h"

#include <fmt/format.h>

namespace Backend {

std::string PlayFabError::GenerateErrorReport() const {
    std::string report = fmt::format("{}: {}", apiEndpoint, errorMessage);
    for (const auto& [field, problems] : errorDetails) {
        for (const std::string& problem : problems) report += fmt::format("\n{}: {}", field, problem);
    }
    return report;
}

PlayFabException::PlayFabException(PlayFabError error)
    : std::runtime_error(error.GenerateErrorReport()), error(std::move(error)) {}

}  // namespace Backend
