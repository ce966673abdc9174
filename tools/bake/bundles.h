#pragma once

#include <set>

#include "drawing.h"
#include "plan.h"

namespace Bake {

/// What one theme of one bundle holds, each asset by its alias.
struct BundleContent {
    std::map<std::string, Drawing> sprites;
    std::map<std::string, Recipe> sounds;
    std::map<std::string, std::vector<std::string>> playlists;
    std::map<std::string, std::string> templates;
};

/// By "<bundle>.<theme>", in lower case.
using Bundles = std::map<std::string, BundleContent>;

/// Plans the bundles' files: one for a sound bundle, one of each quality for the others. The themes that the JSON list
/// `cloudList` names go to the embedded cloud storage instead of the app's own folder.
void PlanBundles(Plan& plan, const Bundles& bundles, const fs::path& cloudList);

}  // namespace Bake
