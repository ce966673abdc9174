#include "engagement/consent/iubenda_config.h"

#include "backend/services.h"
#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {

const IubendaConfig& NV_ProjectSettings::iubendaConfig() {
    return SettingsAsset<IubendaConfig>("IubendaConfig");
}

const std::string& IubendaConfig::domain() {
    return Backend::Services::instance().endpoints.consent.address;
}

const std::string& IubendaConfig::ApiKey() {
    return Backend::Services::instance().endpoints.consent.apiKey;
}

void from_json(const Json& json, IubendaConfig& config) {
    config.termsAndConditionsLink = RequireField<std::string>(json, "termsAndConditionsLink");
    config.privacyAndCookiesLink = RequireField<std::string>(json, "privacyAndCookiesLink");
    config.subjectMailDomain = RequireField<std::string>(json, "subjectMailDomain");
}

}  // namespace Norvik
