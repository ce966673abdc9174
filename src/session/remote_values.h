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

/// A remote price in gems as it is charged, and so as it is shown: nothing while gems are off; `fallback` while remote
/// config cannot answer, and for a price below nothing or beyond what a wallet can hold.
int RemoteGemPrice(const RCKey& key, int fallback);

}  // namespace Norvik
