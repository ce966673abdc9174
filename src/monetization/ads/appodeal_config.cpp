/*
 * Maps the mediation ids to JSON by field name and serves them to the project settings from the
 * settings asset called "AppodealConfig".
 */
#include "monetization/ads/appodeal_config.h"

#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {
inline namespace Ads {

JSON_RECORD(AppodealConfig, AppId_Android, AdMob_AppId_Android, AppId_IOS, AdMob_AppId_iOS)

}  // namespace Ads

const AppodealConfig& NV_ProjectSettings::appodealConfig() {
    return SettingsAsset<AppodealConfig>("AppodealConfig");
}

}  // namespace Norvik
