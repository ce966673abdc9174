#pragma once

#include "platform/core/json.h"
#include "platform/io/files.h"
#include "platform/io/package.h"

/// For this run, gives a field of a settings asset that has not been read yet another value. `overlay` is a folder.
inline void EditSettings(const Path& overlay, const std::string& asset, const char* field, std::string_view value) {
    const std::string name = "settings/" + asset + ".json";
    Json json = Package::ReadJson(name);
    json[field] = ParseJson(value);
    Files::Write(overlay / name, ToText(json));
    Package::AddOverlay(overlay);
}
