#pragma once

#include "foundation/remote_config/remote_config_controller.h"

namespace Norvik {

/// A remote bool, int or float; `fallback` while remote config cannot answer.
template <class T>
T RemoteValue(const RCKey& key, T fallback) {
    return NV_RemoteConfigController::instance().GetRCValueForGeneric<T>(key, fallback);
}

inline std::string RemoteText(const RCKey& key) {
    return NV_RemoteConfigController::instance().GetRCValueStr(key);
}

}  // namespace Norvik
