#pragma once

#include <optional>

#include "platform/io/files.h"

namespace Norvik {

/// The file that `Debug` writes to, while it has one open.
std::optional<Path> CurrentLogFile();

}  // namespace Norvik
