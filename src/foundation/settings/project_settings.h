#pragma once

#include <string>

#include "foundation/remote_config/remote_config_assets.h"

namespace Norvik {

class DPIManager;
struct IubendaConfig;
struct NV_CheatsSettings;
class NV_ColorPalette;
struct NV_GameOptionsScriptable;
struct NV_GameSettings;
class NV_NorvikFirebaseConfig;

inline namespace UI {
struct LocalizationConfig;
}
inline namespace Ads {
struct AppodealConfig;
}  // namespace Ads

/// The root of the build-time configuration: "settings/ProjectSettings.json".
struct NV_ProjectSettings {
    std::string productName;
    /// The app's package name.
    std::string identifier;
    std::string supportEmail;
    std::string websiteUrl;
    std::string termsUrl;
    std::string privacyUrl;
    std::string _appBuildNumber;
    std::string _sdkVersion;
    std::string _sdkBuildNumber;
    SdkRemoteConfigOverridesScriptable debugRemoteConfigOverrides;

    std::string appBuildNumber() const { return GetTextFromTextAsset(_appBuildNumber); }
    std::string sdkVersion() const { return GetTextFromTextAsset(_sdkVersion); }
    std::string sdkBuildNumber() const { return GetTextFromTextAsset(_sdkBuildNumber); }
    /// Without the line breaks at either end.
    static std::string GetTextFromTextAsset(std::string_view textAsset);

    // The other assets have files of their own, and each accessor is defined beside its asset's type.
    static const NV_GameSettings& gameSettings();
    static const NV_ColorPalette& colorPallete();
    static const NV_RCGameKeysScriptable& rcGameKeys();
    static const NV_GameOptionsScriptable& gameOptions();
    static const NV_CheatsSettings& cheatsSetting();
    static const LocalizationConfig& localizationConfig();
    static const AppodealConfig& appodealConfig();
    static const NV_NorvikFirebaseConfig& firebaseConfig();
    static const IubendaConfig& iubendaConfig();
    static const DPIManager& dpiManager();
};

class ProjectSettingsController {
public:
    static const NV_ProjectSettings& settings();
};

}  // namespace Norvik
