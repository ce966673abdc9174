#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/remote_config/remote_config_keys.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

struct NameValue {
    std::string Key;
    std::string Value;
};

/// Texts that stand in for those of some remote-config keys.
struct SdkRemoteConfigOverridesScriptable {
    std::vector<NameValue> rcOverrides;

    std::optional<std::string> TryGetRcOverride(const RCKey& rcKey) const;
};

/// The defaults of the game's own keys.
struct NV_RCGameKeysScriptable {
    std::vector<NameValue> gameKeys;
};

void from_json(const Json& json, NameValue& entry);
void from_json(const Json& json, SdkRemoteConfigOverridesScriptable& asset);
void from_json(const Json& json, NV_RCGameKeysScriptable& asset);

}  // namespace Norvik
