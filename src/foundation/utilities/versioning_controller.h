#pragma once

#include "foundation/utilities/semantic_version.h"

namespace Norvik {

/// The versions of the app and of the framework.
class NV_VersioningController {
public:
    static SemanticVersion AppVersion() { return SemanticVersion(GetAppVersion(), GetAppBuildNumber()); }
    static std::string GetAppVersion();
    static std::string GetAppBuildNumber();

    static SemanticVersion SDKVersion() { return SemanticVersion(GetSDKVersion(), GetSDKBuildNumber()); }
    static std::string GetSDKVersion();
    static std::string GetSDKBuildNumber();
};

}  // namespace Norvik
