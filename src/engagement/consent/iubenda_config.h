#pragma once

#include <string>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// The consent settings: "settings/IubendaConfig.json", and the service's entry in the services file.
struct IubendaConfig {
    /// The base address, ending with "/".
    static const std::string& domain();
    static const std::string& ApiKey();

    std::string termsAndConditionsLink;
    std::string privacyAndCookiesLink;
    /// The service wants a mail address for each subject: it gets the player's id at this domain.
    std::string subjectMailDomain;
};

void from_json(const Json& json, IubendaConfig& config);

}  // namespace Norvik
