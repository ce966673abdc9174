#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/json_fwd.h"

namespace Backend {

// What a client keeps between runs is only a convenience, so these log their failures and throw nothing.

/// Hands the file's JSON to `read`, if there is such a file.
void ReadStateFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read);
void WriteStateFile(const std::filesystem::path& file, const Json& state);

}  // namespace Backend
