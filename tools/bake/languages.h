#pragma once

#include "plan.h"

namespace Bake {

/// Merges the topic files of the folder, each `{"KEY": {"en": "...", "fr": "...", "de": "..."}}`, into two files for
/// each language: the game's texts, whose keys start with GM_, and the framework's.
void PlanLanguages(Plan& plan, const fs::path& folder);

}  // namespace Bake
