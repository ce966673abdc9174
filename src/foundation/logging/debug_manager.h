#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Norvik {

/// Decides whether the app runs in debug mode: in a debug build, or on a device that the cloud lists as a
/// developer's. As a component of the dialog canvas it reads that list and owns the developer overlay.
class DebugManager final : public Component {
public:
    static bool IsDebugActive() { return IsDebugBuild() || IsDeveloperDevice(); }

    /// The first setter to turn debug mode on creates the log file.
    static bool IsDebugBuild();
    static void SetIsDebugBuild(bool value);
    static bool IsDeveloperDevice();
    static void SetIsDeveloperDevice(bool value);

    void Show();
    void Close();

    /// The overlay's root.
    Ref<Object> parent;
};

}  // namespace Norvik
