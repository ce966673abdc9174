/*
 * Loads the project settings once and keeps them, with the version texts stored as read and
 * trimmed by their accessors on each call.
 */
#include "foundation/settings/project_settings.h"

#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {

void from_json(const Json& json, NV_ProjectSettings& settings) {
    // For fields the app cannot do without: a missing one throws, and the settings loader then
    // ends the app.
    const auto text = [&](std::string_view field) { return RequireField<std::string>(json, field); };
    settings.productName = text("productName");
    ReadField(json, "identifier", settings.identifier);
    settings.supportEmail = text("supportEmail");
    settings.websiteUrl = text("websiteUrl");
    settings.termsUrl = text("termsUrl");
    settings.privacyUrl = text("privacyUrl");
    ReadField(json, "appBuildNumber", settings._appBuildNumber);
    ReadField(json, "sdkVersion", settings._sdkVersion);
    ReadField(json, "sdkBuildNumber", settings._sdkBuildNumber);
    ReadField(json, "debugRemoteConfigOverrides", settings.debugRemoteConfigOverrides);
}

std::string NV_ProjectSettings::GetTextFromTextAsset(std::string_view textAsset) {
    constexpr std::string_view LineBreaks = "\r\n";
    const auto first = textAsset.find_first_not_of(LineBreaks);
    // Empty text, or text of line breaks alone, gives an empty string.
    if (first == std::string_view::npos) return {};
    // For "\r\n1.4\n" the first kept index is 2 and the last is 4, so three characters remain:
    // "1.4". Spaces and inner line breaks stay.
    return std::string(textAsset.substr(first, textAsset.find_last_not_of(LineBreaks) - first + 1));
}

const NV_ProjectSettings& ProjectSettingsController::settings() {
    return SettingsAsset<NV_ProjectSettings>("ProjectSettings");
}

}  // namespace Norvik
