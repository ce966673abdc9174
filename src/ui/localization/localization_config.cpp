/*
 * Reads the list of available languages from the "LocalizationConfig" settings asset and hands it
 * out through two accessors, of which instance() just forwards to the one on the project settings.
 */
#include "ui/localization/localization_config.h"

#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {

const LocalizationConfig& NV_ProjectSettings::localizationConfig() {
    return SettingsAsset<LocalizationConfig>("LocalizationConfig");
}

inline namespace UI {

const LocalizationConfig& LocalizationConfig::instance() {
    return NV_ProjectSettings::localizationConfig();
}

void from_json(const Json& json, LocalizationConfig& config) {
    ReadField(json, "availableLanguages", config.availableLanguages);
}

}  // namespace UI
}  // namespace Norvik
