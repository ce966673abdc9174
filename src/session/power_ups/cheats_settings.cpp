#include "session/power_ups/cheats_settings.h"

#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "session/remote_values.h"

namespace Norvik {

JSON_RECORD(CheatConfig, Name, GemCost_RCGameKey)
JSON_RECORD(NV_CheatsSettings, Cheats)

const NV_CheatsSettings& NV_ProjectSettings::cheatsSetting() {
    return SettingsAsset<NV_CheatsSettings>("CheatsSettings");
}

int CheatConfig::CheatCost() const {
    return RemoteGemPrice(GemCost_RCGameKey, 0);
}

const CheatConfig& NV_CheatsSettings::GetCheatConfig(std::string_view name) const {
    const auto count = std::ranges::count(Cheats, name, &CheatConfig::Name);
    if (count != 1) throw std::invalid_argument(Format("The power-up '{0}' has {1} price entries", name, count));
    return *std::ranges::find(Cheats, name, &CheatConfig::Name);
}

}  // namespace Norvik
