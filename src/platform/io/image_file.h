#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/texture.h"

inline namespace Platform {

/// The bytes are no PNG or JPEG picture, or one that is damaged or too large.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// In pixels, for either side of a picture.
inline constexpr int MaxImageSide = 4096;

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// Reads the size from the header of a PNG or JPEG file, without decoding it. Throws `ImageError`.
ImageSize MeasureImage(std::string_view bytes);

/// Decodes a PNG or JPEG file. Throws `ImageError`.
Bitmap DecodeImage(std::string_view bytes);

/// A sprite of the whole picture, decoded at once so that a damaged file shows here. Throws `ImageError`.
SpritePtr DecodeSprite(std::string_view bytes, std::string name = {}, float pixelsPerPoint = 1);

}  // namespace Platform
