#pragma once

#include <nlohmann/json_fwd.hpp>

inline namespace Platform {

/// A JSON value whose objects keep the order of their keys.
using Json = nlohmann::ordered_json;

}  // namespace Platform
