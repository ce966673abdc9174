/*
 * Supplies the texts from which the header builds its `SemanticVersion` values. The app's version
 * is `GIN_VERSION`; its build number and both SDK values are read from the project settings.
 */
#include "foundation/utilities/versioning_controller.h"

#include "foundation/settings/project_settings.h"

namespace Norvik {

std::string NV_VersioningController::GetAppVersion() {
    return GIN_VERSION;
}

std::string NV_VersioningController::GetAppBuildNumber() {
    return ProjectSettingsController::settings().appBuildNumber();
}

std::string NV_VersioningController::GetSDKVersion() {
    return ProjectSettingsController::settings().sdkVersion();
}

std::string NV_VersioningController::GetSDKBuildNumber() {
    return ProjectSettingsController::settings().sdkBuildNumber();
}

}  // namespace Norvik
