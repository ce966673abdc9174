#include "foundation/logging/debug.h"
#include "foundation/logging/debug_manager.h"

namespace Norvik {
namespace {

Static<bool> debugBuild;
Static<bool> developerDevice;

void SetFlag(bool& flag, bool value) {
    flag = value;
    if (value && !Debug::HasLogFile()) Debug::CreateLogFile();
}

}  // namespace

bool DebugManager::IsDebugBuild() {
    return *debugBuild;
}

void DebugManager::SetIsDebugBuild(bool value) {
    SetFlag(*debugBuild, value);
}

bool DebugManager::IsDeveloperDevice() {
    return *developerDevice;
}

void DebugManager::SetIsDeveloperDevice(bool value) {
    SetFlag(*developerDevice, value);
}

}  // namespace Norvik
