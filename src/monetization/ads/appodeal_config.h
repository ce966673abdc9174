/*
 * Holds the mediation ids read from JSON; the two accessors return trimmed copies of the Android
 * pair and leave the stored text as it was loaded.
 */
#pragma once

#include <string>

#include "platform/core/json_fwd.h"
#include "platform/core/strings.h"

namespace Norvik::inline Ads {

/// The app's ids with the mediation: "settings/AppodealConfig.json".
struct AppodealConfig {
    std::string AppID() const { return Trim(AppId_Android); }
    std::string AdMobID() const { return Trim(AdMob_AppId_Android); }

    std::string AppId_Android;
    std::string AdMob_AppId_Android;
    std::string AppId_IOS;
    std::string AdMob_AppId_iOS;
};

void from_json(const Json& json, AppodealConfig& record);

}  // namespace Norvik::inline Ads
