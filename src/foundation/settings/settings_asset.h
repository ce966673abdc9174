#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/json_fwd.h"
#include "platform/core/static.h"

namespace Norvik {

/// Hands the package's "settings/NAME.json" to `read`. The app cannot run without its settings, so if the file is
/// missing or `read` throws, it ends with a message that names the file and the field.
void ReadSettingsAsset(std::string_view name, const std::function<void(const Json&)>& read);
/// The same, but the file is read and parsed only the first time and kept for the run, for an asset that is read bit by
/// bit.
void ReadSettingsOnce(std::string_view name, const std::function<void(const Json&)>& read);

/// The one asset of type `T`, read on first use through the `from_json` declared beside `T`, and kept for the run.
template <class T>
const T& SettingsAsset(std::string_view name) {
    static Static<std::optional<T>> asset;
    if (!*asset) ReadSettingsAsset(name, [](const Json& json) { from_json(json, asset->emplace()); });
    return **asset;
}

}  // namespace Norvik
