#pragma once

#include "bundles.h"

namespace Bake {

/// Saves one PNG file with every sprite of the bundles whose "<bundle>.<theme>" starts with `prefix`. Each deck is also
/// shown as the table shows it: overlapped in melds, and fanned.
void WriteContactSheet(const Bundles& bundles, std::string_view prefix, const fs::path& file);

}  // namespace Bake
