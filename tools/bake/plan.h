#pragma once

#include <functional>
#include <map>
#include <variant>

#include "files.h"

namespace Bake {

/// Bytes that may be costly to make. Two recipes with the same `digest` make the same bytes.
struct Recipe {
    std::string digest;
    std::function<std::string()> make;
    bool costly = true;  ///< Worth keeping in the cache.

    static Recipe Literal(std::string bytes) {
        return {Digest(bytes), [bytes] { return bytes; }, false};
    }
};

/// The entries of a ZIP file, by name.
using Archive = std::map<std::string, Recipe>;

using Output = std::variant<Recipe, Archive>;

/// Every file of the package, by its relative path.
using Plan = std::map<fs::path, Output>;

/// Brings the package in line with the plan: writes what changed since the last call and removes what is no longer
/// planned, fonts apart. Answers the number of files written.
int Execute(const Plan& plan, const fs::path& package, const fs::path& cacheFolder);

}  // namespace Bake
