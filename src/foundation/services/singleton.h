#pragma once

#include "platform/core/owner.h"
#include "platform/core/static.h"

namespace Norvik {

/// The base of a manager of which there is one, made on first use and held by the running app. `T` is the derived
/// class, and needs a public default constructor that does not reach for its own `instance()`.
template <class T>
class Singleton : public Owner {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() { return *held; }
    /// Asking does not make it.
    static bool instanceNotNull() { return held.Exists(); }

protected:
    Singleton() = default;

private:
    static inline Static<T> held;
};

}  // namespace Norvik
