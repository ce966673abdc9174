#pragma once

#include <utility>

#include "platform/core/date_time.h"

namespace Norvik {

/// A value that knows when it was last changed and last synced.
template <class T>
struct UserPreference {
    explicit UserPreference(T initial) { UpdateValue(std::move(initial)); }

    void UpdateValue(T newValue) {
        value = std::move(newValue);
        valueUpdatedTimestamp = DateTime::Now();
        Sync();
    }

    void Sync() {
        lastSyncedValue = value;
        lastSyncTimestamp = DateTime::Now();
    }

    bool IsSynced() const { return value == lastSyncedValue; }

    T value{};
    T lastSyncedValue{};
    DateTime valueUpdatedTimestamp;
    DateTime lastSyncTimestamp;
};

}  // namespace Norvik
