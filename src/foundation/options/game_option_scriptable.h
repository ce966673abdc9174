#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/options/game_option.h"
#include "foundation/remote_config/remote_config_keys.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

/// The names of the framework's own options.
enum class NV_Option { sndbackground, sndfx, notificationPreference };

/// An option of the settings, whatever its kind. Its value is kept in the preferences under its name.
class NV_GameOptionAsset {
public:
    virtual ~NV_GameOptionAsset() = default;

    std::string name;
    bool defaultValueFromRC = false;
    RCKey rcKey = "";
    /// A change takes effect only in a new game.
    bool AppliedOnNewGame = false;

protected:
    /// Empty unless the default comes from remote config, and that has a value.
    std::string RemoteDefaultText() const;
};

template <class T>
class NV_GameOptionScriptable : public NV_GameOptionAsset, public IGameOption<T> {
public:
    std::string GetName() const override { return name; }
    T GetDefaultValue() const override;

    static std::optional<T> TryParseString(std::string_view text);

    T defaultValue{};
};

extern template class NV_GameOptionScriptable<bool>;
extern template class NV_GameOptionScriptable<int>;
extern template class NV_GameOptionScriptable<std::string>;

class NV_GameOptionScriptableBool final : public NV_GameOptionScriptable<bool> {
public:
    void SaveValue(bool value) override;
    bool LoadValue() override;
};

class NV_GameOptionScriptableInteger final : public NV_GameOptionScriptable<int> {
public:
    void SaveValue(int value) override;
    int LoadValue() override;

    /// For the slider; the stored value is not checked against them.
    int minValue = 0;
    int maxValue = 0;
    int step = 1;
};

/// Stores the index of the chosen text. What is not in the list is logged, and counts as its first entry.
class NV_GameOptionScriptableList final : public NV_GameOptionScriptable<std::string>, public IGameOptionList {
public:
    void SaveValue(std::string value) override;
    std::string LoadValue() override;
    std::vector<std::string> GetListOptions() const override { return options; }

    std::vector<std::string> options;
};

/// A list of options. In the settings:
///
///     {"items": [{"name": "DoubleTap", "kind": "Bool", "defaultValue": false},
///                {"name": "WinningScore", "kind": "Integer", "defaultValue": 100, "AppliedOnNewGame": true,
///                 "minValue": 50, "maxValue": 500, "step": 50},
///                {"name": "Pace", "kind": "List", "defaultValue": "Calm", "options": ["Calm", "Brisk"],
///                 "defaultValueFromRC": true, "rcKey": "RCG_Pace"}]}
struct NV_GameOptionsScriptable {
    /// The framework's list; the game's is in the project settings.
    static const NV_GameOptionsScriptable& OfFramework();

    std::vector<std::shared_ptr<NV_GameOptionAsset>> items;

    /// The first of exactly that name, or null.
    NV_GameOptionAsset* Find(std::string_view name) const;
};

void from_json(const Json& json, NV_GameOptionsScriptable& options);

}  // namespace Norvik
