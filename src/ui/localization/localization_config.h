#pragma once

#include <string>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik::inline UI {

struct LocalizationConfig {
    /// That of the project settings.
    static const LocalizationConfig& instance();

    /// ISO codes.
    std::vector<std::string> availableLanguages;
};

void from_json(const Json& json, LocalizationConfig& config);

}  // namespace Norvik::inline UI
