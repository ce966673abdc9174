#pragma once

#include <nlohmann/json.hpp>

#include "files.h"

namespace Bake {

using Json = nlohmann::ordered_json;

/// Throws `FileError`, also for a key that occurs twice in one object.
Json ReadJson(const fs::path& file);

/// Hands the file's content to `use`, and blames the file when the content has not the shape that `use` expects.
template <class Use>
auto WithJson(const fs::path& file, Use use) {
    const Json json = ReadJson(file);
    try {
        return use(json);
    } catch (const Json::exception& error) {
        throw FileError(file, error.what());
    }
}

}  // namespace Bake
