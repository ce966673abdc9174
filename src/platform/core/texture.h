#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

inline namespace Platform {

struct DrawList;

/// Pixels as 0xAARRGGBB with premultiplied alpha, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A picture that the renderer can draw. Its pixels are made when it is first drawn and then live only on the
/// graphics card, so a texture that never reaches a screen costs next to nothing.
class Texture {
public:
    /// The renderer's copy, which it attaches on first use.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `paint` answers a bitmap of exactly this size, or throws.
    Texture(int width, int height, std::function<Bitmap()> paint)
        : width(width), height(height), paint(std::move(paint)) {}

    /// A picture of shapes, such as a fading group's: the renderer draws `drawing`, placed in screen pixels, into a
    /// texture of the pixels that the quad showing it covers, in place of painting a bitmap. `drawing` must outlive
    /// the texture.
    Texture(int width, int height, const DrawList& drawing) : width(width), height(height), drawing(&drawing) {}

    int Width() const { return width; }
    int Height() const { return height; }
    /// Not for a picture of shapes.
    Bitmap Paint() const { return paint(); }
    /// Tells this texture from any other of the run, even one made later at the same address, and a picture of shapes
    /// from what it showed before they changed.
    std::uint64_t Serial() const { return serial; }

    /// The shapes of a picture of shapes; else none.
    const DrawList* Drawing() const { return drawing; }
    /// For a picture of shapes whose shapes changed: it then differs from what it showed.
    void Redrawn() { serial = NextSerial(); }

    mutable std::unique_ptr<Upload> upload;
    /// Whether every pixel is opaque, once the renderer has painted it: then it hides whatever lies behind it.
    mutable std::optional<bool> opaque;

private:
    int width;
    int height;
    std::function<Bitmap()> paint;
    const DrawList* drawing = nullptr;
    std::uint64_t serial = NextSerial();

    /// Only ever counts up, so it need not be reset with the app.
    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> count;
        return ++count;
    }
};

/// A texture with the measures that place it on a canvas.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    float pixelsPerPoint = 1;
    Insets border;  ///< The rim that a nine-slice image does not stretch, in points.

    /// In points.
    Vec2 Size() const { return Vec2(texture->Width(), texture->Height()) / pixelsPerPoint; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Platform
