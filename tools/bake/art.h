#pragma once

#include "bundles.h"

namespace Bake {

/// The bundles of the art folder: every `<bundle>/<theme>/` in it, and the card faces of the decks in decks.json.
Bundles ReadArt(const fs::path& artFolder);

/// Plans the pictures that are plain PNG files: the icon, and those that the embedded back end serves.
void PlanLoosePictures(Plan& plan, const fs::path& artFolder);

}  // namespace Bake
