#pragma once

#include "platform/core/texture.h"

inline namespace Platform {

/// Half the width and height, rounded up, showing the same picture from edge to edge.
Bitmap Halved(const Bitmap& bitmap);

/// A colour channel as it was before it was multiplied by `alpha`.
constexpr std::uint8_t Unmultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255U, (channel * 255 + alpha / 2) / alpha));
}

/// For those who expect straight alpha.
void Unmultiply(Bitmap& bitmap);

}  // namespace Platform
