#pragma once

#include "foundation/settings/settings_asset.h"
#include "platform/core/format.h"
#include "platform/core/json.h"

namespace Norvik {

/// One required field of a settings asset, read on first use and kept for the run. For source files.
template <class T>
const T& SettingsField(std::string_view asset, std::string_view field) {
    static Static<std::map<std::string, T>> fields;
    const auto [entry, isNew] = fields->try_emplace(Concat(asset, '/', field));
    if (isNew) ReadSettingsOnce(asset, [&](const Json& json) { entry->second = RequireField<T>(json, field); });
    return entry->second;
}

}  // namespace Norvik
