#pragma once

#include "foundation/files/saveable_user_property.h"

namespace Norvik {

/// A player record that never leaves the device.
template <class T>
class LocalRecord : public SaveableUserProperty<T> {
public:
    using SaveableUserProperty<T>::SaveableUserProperty;

    void OnLoad() override {}
    bool IsSynced() const final { return true; }
    void Sync(bool /*silent*/) final {}
};

}  // namespace Norvik
