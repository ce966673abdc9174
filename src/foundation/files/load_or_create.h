#pragma once

#include <exception>

#include "foundation/files/json_object_local_file.h"
#include "foundation/logging/guard.h"

namespace Norvik {

/// The file's record. One that is missing or unreadable gives way to a new record, which is saved if it can be.
template <class T>
T LoadOrCreate(const JsonObjectLocalFile<T>& file, const std::function<void(const std::exception&)>& onUnreadable) {
    try {
        if (file.Exists()) return file.Load();
    } catch (const std::exception& error) {
        onUnreadable(error);
    }
    T record{};
    Attempt([&] { file.Save(record); });
    return record;
}

}  // namespace Norvik
