#pragma once

#include "platform/widgets/view.h"

namespace Norvik {

class DebugManager;

/// The overlay with its four tabs, and the hidden tap area that opens it. It belongs on the dialog canvas.
View DeveloperOverlayView(DebugManager& manager);

}  // namespace Norvik
