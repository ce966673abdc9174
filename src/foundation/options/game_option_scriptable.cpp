#include "foundation/options/game_option_scriptable.h"

#include "foundation/logging/debug.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/strings.h"
#include "platform/io/preferences.h"

namespace Norvik {
namespace {

constexpr int NotListed = -1;

int IndexOf(const std::vector<std::string>& options, const std::string& text) {
    const auto found = std::ranges::find(options, text);
    return found == options.end() ? NotListed : static_cast<int>(found - options.begin());
}

void Report(const std::string& problem) {
    Debug::LogException(std::invalid_argument(problem), ExceptionSource::NV);
}

}  // namespace

std::string NV_GameOptionAsset::RemoteDefaultText() const {
    if (!defaultValueFromRC || !NV_RemoteConfigController::instanceNotNull()) return {};
    return NV_RemoteConfigController::instance().GetRCValueStr(rcKey);
}

template <class T>
T NV_GameOptionScriptable<T>::GetDefaultValue() const {
    const std::string text = RemoteDefaultText();
    if (text.empty()) return defaultValue;
    if (const std::optional<T> value = TryParseString(text)) return *value;

    Debug::LogError("Trying to deserialize default value for setting: " + name + ", value: " + text);
    Report(Format("\"{0}\" is no value for {1}", text, name));
    return defaultValue;
}

template <class T>
std::optional<T> NV_GameOptionScriptable<T>::TryParseString(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(text);
    } else {
        return T(text);
    }
}

template class NV_GameOptionScriptable<bool>;
template class NV_GameOptionScriptable<int>;
template class NV_GameOptionScriptable<std::string>;

void NV_GameOptionScriptableBool::SaveValue(bool value) {
    Preferences::SetInt(name, value ? 1 : 0);
}

bool NV_GameOptionScriptableBool::LoadValue() {
    return Preferences::GetInt(name, GetDefaultValue() ? 1 : 0) == 1;
}

void NV_GameOptionScriptableInteger::SaveValue(int value) {
    Preferences::SetInt(name, value);
}

int NV_GameOptionScriptableInteger::LoadValue() {
    return Preferences::GetInt(name, GetDefaultValue());
}

void NV_GameOptionScriptableList::SaveValue(std::string value) {
    const int index = IndexOf(options, value);
    if (index == NotListed) Report("Trying to save setting " + name + ", " + value + " not found in supplied options.");
    Preferences::SetInt(name, std::max(index, 0));
}

std::string NV_GameOptionScriptableList::LoadValue() {
    if (options.empty()) {
        Report("Trying to get setting " + name + ", but its asset supplies no options.");
        return {};
    }
    const int index = Preferences::GetInt(name, IndexOf(options, GetDefaultValue()));
    if (index >= 0 && index < std::ssize(options)) return options[static_cast<std::size_t>(index)];

    Report(Format("Trying to get setting {0}, value on index {1}.", name, index));
    return options.front();
}

NV_GameOptionAsset* NV_GameOptionsScriptable::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(items, [name](const auto& option) { return option->name == name; });
    return found == items.end() ? nullptr : found->get();
}

}  // namespace Norvik
