#include "picture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include <librsvg/rsvg.h>
#include <png.h>

namespace Bake {
namespace {

constexpr int MaxSide = 4096;

template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

std::string TakeMessage(GError* error) {
    std::string message = error->message;
    g_error_free(error);
    return message;
}

std::span<std::uint32_t> PixelsOf(const Surface& surface) {
    cairo_surface_flush(surface.get());
    const std::size_t count =
        cairo_image_surface_get_width(surface.get()) * cairo_image_surface_get_height(surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())), count};
}

void AddGrain(const Surface& surface, double levels) {
    std::minstd_rand random;
    std::uniform_real_distribution<double> half(-levels / 2, levels / 2);
    for (std::uint32_t& pixel : PixelsOf(surface)) {
        const int offset = static_cast<int>(std::lround(half(random) + half(random)));
        const auto channel = [&](int shift) {
            return std::clamp(int(pixel >> shift & 0xFF) + offset, 0, 0xFF) << shift;
        };
        pixel = 0xFF000000 | channel(16) | channel(8) | channel(0);
    }
    cairo_surface_mark_dirty(surface.get());
}

/// Bytes R, G, B, A of each pixel, the colour not multiplied by the alpha.
std::vector<guchar> StraightPixels(const Surface& surface) {
    std::vector<guchar> straight;
    straight.reserve(std::size_t{4} * PixelsOf(surface).size());
    for (const std::uint32_t pixel : PixelsOf(surface)) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            straight.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
        }
        straight.push_back(alpha);
    }
    return straight;
}

std::string EncodeJpeg(const Surface& surface, int quality) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    std::vector<guchar> straight = StraightPixels(surface);
    const Object<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(straight.data(), GDK_COLORSPACE_RGB, true, 8, width, height,
                                                            width * 4, nullptr, nullptr),
                                   g_object_unref);

    std::string bytes;
    const auto append = [](const gchar* data, gsize size, GError**, gpointer target) -> gboolean {
        static_cast<std::string*>(target)->append(data, size);
        return true;
    };
    GError* error = nullptr;
    const std::string level = std::to_string(quality);
    if (!gdk_pixbuf_save_to_callback(pixbuf.get(), append, &bytes, "jpeg", &error, "quality", level.c_str(), nullptr)) {
        throw std::runtime_error(TakeMessage(error));
    }
    return bytes;
}

}  // namespace

Surface NewSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (const auto status = cairo_surface_status(surface.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return surface;
}

Painter NewPainter(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface Render(const Drawing& drawing, double density) {
    GError* error = nullptr;
    const Object<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!handle) throw FileError(drawing.source, TakeMessage(error));

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || std::min(width, height) < 1) {
        throw FileError(drawing.source, "the root needs a width and a height");
    }
    if (std::max(width, height) * density > MaxSide) throw FileError(drawing.source, "is too large for a texture");

    Surface surface = NewSurface(std::lround(width * density), std::lround(height * density));
    const Painter painter = NewPainter(surface);
    cairo_scale(painter.get(), std::round(width * density) / width, std::round(height * density) / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) {
        throw FileError(drawing.source, TakeMessage(error));
    }
    if (const auto grain = drawing.Numbers("data-grain", 1); !grain.empty()) AddGrain(surface, grain.front());
    return surface;
}

/// Unfiltered, for the game decodes such a file in about half the time of one filtered row by row, at much the same
/// size.
std::string EncodePng(const Surface& surface) {
    struct Writer {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        ~Writer() { png_destroy_write_struct(&png, &info); }
    } writer;
    if (!writer.info) throw std::runtime_error("libpng cannot start");
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const std::vector<guchar> straight = StraightPixels(surface);
    std::string bytes;
    if (setjmp(png_jmpbuf(writer.png)) != 0) throw std::runtime_error("libpng cannot encode the picture");
    png_set_write_fn(
        writer.png, &bytes,
        [](png_structp png, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_compression_level(writer.png, 7);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer.png, writer.info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(writer.png, writer.info);
    for (int row = 0; row < height; ++row) png_write_row(writer.png, straight.data() + std::size_t{4} * width * row);
    png_write_end(writer.png, nullptr);
    return bytes;
}

bool HasGrain(const Drawing& drawing) {
    return !drawing.Numbers("data-grain", 1).empty();
}

Recipe PictureRecipe(const Drawing& drawing, double density) {
    return {Digest(drawing.svg) + std::to_string(density) + " unfiltered", [drawing, density] {
                const Surface surface = Render(drawing, density);
                return HasGrain(drawing) ? EncodeJpeg(surface, 96) : EncodePng(surface);
            }};
}

}  // namespace Bake
