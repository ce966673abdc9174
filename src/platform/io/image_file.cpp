#include "platform/io/image_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/host/sdl.h"

inline namespace Platform {
namespace {

constexpr std::size_t MaxFileBytes = 32 << 20;
constexpr std::string_view PngSignature{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JpegSignature = "\xFF\xD8\xFF";
constexpr std::string_view JpegEnd = "\xFF\xD9";

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw ImageError("The image is truncated");
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, size)) value = value << 8 | byte;
    return value;
}

ImageSize CheckedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) throw ImageError("The image is empty");
    if (width > MaxImageSide || height > MaxImageSide) {
        throw ImageError(fmt::format("The image is too large: {} by {} pixels", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

bool IsJpegFrameHeader(std::uint32_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

ImageSize MeasureJpeg(std::string_view bytes) {
    constexpr std::uint32_t Padding = 0xFFFF;
    for (std::size_t offset = 2;;) {
        const std::uint32_t marker = BigEndianAt(bytes, offset, 2);
        // Markers without a length would let the decoder find another frame header than the one measured here.
        if (marker < 0xFFC0 || (marker >= 0xFFD0 && marker <= 0xFFDA)) throw ImageError("The image is damaged");
        if (IsJpegFrameHeader(marker)) {
            // The decoder would fill a missing end with grey and report success.
            if (bytes.find(JpegEnd, offset) == std::string_view::npos) throw ImageError("The image is truncated");
            return CheckedSize(BigEndianAt(bytes, offset + 7, 2), BigEndianAt(bytes, offset + 5, 2));
        }
        offset += marker == Padding ? 1 : 2 + BigEndianAt(bytes, offset + 2, 2);
    }
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) return pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// The formats that the decoders give for nearly every file: bytes R, G, B for a JPEG file, and R, G, B, A for a PNG
/// file in colour. A general conversion costs a third of the decoding.
bool ConvertCommonFormat(const SDL_Surface& decoded, Bitmap& into) {
    const bool withAlpha = decoded.format->format == SDL_PIXELFORMAT_RGBA32;
    if ((!withAlpha && decoded.format->format != SDL_PIXELFORMAT_RGB24) || SDL_MUSTLOCK(&decoded)) return false;
    into.pixels.resize(static_cast<std::size_t>(into.width) * into.height);
    std::uint32_t* pixel = into.pixels.data();
    for (int y = 0; y < into.height; ++y) {
        const auto* byte =
            static_cast<const std::uint8_t*>(decoded.pixels) + static_cast<std::ptrdiff_t>(y) * decoded.pitch;
        if (withAlpha) {
            for (int x = 0; x < into.width; ++x, byte += 4) {
                *pixel++ = Premultiplied(std::uint32_t{byte[3]} << 24 | std::uint32_t{byte[0]} << 16 |
                                         std::uint32_t{byte[1]} << 8 | byte[2]);
            }
        } else {
            for (int x = 0; x < into.width; ++x, byte += 3) {
                *pixel++ = 0xFF000000 | std::uint32_t{byte[0]} << 16 | std::uint32_t{byte[1]} << 8 | byte[2];
            }
        }
    }
    return true;
}

}  // namespace

ImageSize MeasureImage(std::string_view bytes) {
    if (bytes.size() > MaxFileBytes) throw ImageError(fmt::format("The image is too large: {} bytes", bytes.size()));
    if (bytes.starts_with(PngSignature)) return CheckedSize(BigEndianAt(bytes, 16, 4), BigEndianAt(bytes, 20, 4));
    if (bytes.starts_with(JpegSignature)) return MeasureJpeg(bytes);
    throw ImageError("The image is neither a PNG nor a JPEG file");
}

Bitmap DecodeImage(std::string_view bytes) {
    const auto [width, height] = MeasureImage(bytes);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const auto load = bytes.starts_with(PngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    const SdlPtr<SDL_Surface> decoded(load(stream.get()));
    if (!decoded) throw ImageError(fmt::format("The image is damaged: {}", SDL_GetError()));
    if (decoded->w != width || decoded->h != height) throw ImageError("The image is damaged: it has two sizes");

    Bitmap bitmap{width, height, {}};
    if (ConvertCommonFormat(*decoded, bitmap)) return bitmap;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
        throw ImageError(fmt::format("The image cannot be converted: {}", SDL_GetError()));
    }
    for (std::uint32_t& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

SpritePtr DecodeSprite(std::string_view bytes, std::string name, float pixelsPerPoint) {
    const Bitmap checked = DecodeImage(bytes);
    // The file is kept in place of its pixels, being far smaller.
    auto texture = std::make_shared<Texture>(checked.width, checked.height,
                                             [file = std::string(bytes)] { return DecodeImage(file); });
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), pixelsPerPoint});
}

}  // namespace Platform
