#pragma once

#include "platform/core/json_fwd.h"

namespace Norvik {

/// The summary of the player that the cloud keeps, from the local records alone. A group of fields that fails is
/// logged and left out.
Json BuildCloudDocument();

}  // namespace Norvik
