#pragma once

#include "bundles.h"

namespace Bake {

/// The jingle, the effects, and a playlist for each `<theme>.json` of the music folder.
Bundles SoundBundles(const fs::path& musicFolder);

}  // namespace Bake
