#pragma once

#include "platform/scene/component.h"

namespace Norvik {

/// Starts the performance telemetry, and logs its uploads.
class NV_AndroidPerformanceTuner final : public Component {
    void OnStart() override { Initialize(); }
    Task<> Initialize();
};

}  // namespace Norvik
