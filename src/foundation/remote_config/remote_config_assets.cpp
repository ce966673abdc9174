#include "foundation/remote_config/remote_config_assets.h"

#include <algorithm>

#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {

std::optional<std::string> SdkRemoteConfigOverridesScriptable::TryGetRcOverride(const RCKey& rcKey) const {
    const auto entry = std::ranges::find(rcOverrides, rcKey.name, &NameValue::Key);
    return entry == rcOverrides.end() ? std::nullopt : std::optional(entry->Value);
}

void from_json(const Json& json, NameValue& entry) {
    entry = {RequireField<std::string>(json, "Key"), RequireField<std::string>(json, "Value")};
}

void from_json(const Json& json, SdkRemoteConfigOverridesScriptable& asset) {
    ReadField(json, "rcOverrides", asset.rcOverrides);
}

void from_json(const Json& json, NV_RCGameKeysScriptable& asset) {
    asset.gameKeys = RequireField<std::vector<NameValue>>(json, "gameKeys");
}

const NV_RCGameKeysScriptable& NV_ProjectSettings::rcGameKeys() {
    return SettingsAsset<NV_RCGameKeysScriptable>("RCGameKeys");
}

}  // namespace Norvik
