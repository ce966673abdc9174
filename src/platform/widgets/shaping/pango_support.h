#pragma once

#include <memory>

#include <pango/pangocairo.h>

inline namespace Platform {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a C library's handle, which `release` gives back.
template <class T, auto release = g_object_unref>
using Handle = std::unique_ptr<T, Releaser<release>>;

inline float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

inline int ToPango(float points) {
    return pango_units_from_double(points);
}

}  // namespace Platform
