#include "foundation/options/game_option_scriptable.h"
#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {

namespace {

enum class OptionKind { Bool, Integer, List };

template <class Option>
std::shared_ptr<Option> ReadOption(const Json& json) {
    auto option = std::make_shared<Option>();
    option->name = RequireField<std::string>(json, "name");
    option->defaultValue = RequireField<decltype(option->defaultValue)>(json, "defaultValue");
    ReadField(json, "defaultValueFromRC", option->defaultValueFromRC);
    ReadField(json, "rcKey", option->rcKey.name);
    ReadField(json, "AppliedOnNewGame", option->AppliedOnNewGame);
    return option;
}

std::shared_ptr<NV_GameOptionAsset> ReadInteger(const Json& json) {
    auto option = ReadOption<NV_GameOptionScriptableInteger>(json);
    option->minValue = RequireField<int>(json, "minValue");
    option->maxValue = RequireField<int>(json, "maxValue");
    ReadField(json, "step", option->step);
    return option;
}

std::shared_ptr<NV_GameOptionAsset> ReadList(const Json& json) {
    auto option = ReadOption<NV_GameOptionScriptableList>(json);
    option->options = RequireField<std::vector<std::string>>(json, "options");
    return option;
}

struct FrameworkOptions : NV_GameOptionsScriptable {};

struct OptionEntry {
    std::shared_ptr<NV_GameOptionAsset> option;
};

void from_json(const Json& json, OptionEntry& entry) {
    switch (RequireField<OptionKind>(json, "kind")) {
        case OptionKind::Bool: entry.option = ReadOption<NV_GameOptionScriptableBool>(json); break;
        case OptionKind::Integer: entry.option = ReadInteger(json); break;
        case OptionKind::List: entry.option = ReadList(json); break;
    }
}

}  // namespace

void from_json(const Json& json, NV_GameOptionsScriptable& options) {
    options.items.clear();
    for (auto& entry : RequireField<std::vector<OptionEntry>>(json, "items")) options.items.push_back(entry.option);
}

const NV_GameOptionsScriptable& NV_GameOptionsScriptable::OfFramework() {
    return SettingsAsset<FrameworkOptions>("NorvikOptions");
}

const NV_GameOptionsScriptable& NV_ProjectSettings::gameOptions() {
    return SettingsAsset<NV_GameOptionsScriptable>("GameOptions");
}

}  // namespace Norvik
