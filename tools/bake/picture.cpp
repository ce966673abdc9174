#include "picture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include <librsvg/rsvg.h>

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

std::string Encode(const Surface& surface, const char* format, const char* option, const char* value) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    std::vector<guchar> straight;
    straight.reserve(std::size_t{4} * width * height);
    for (const std::uint32_t pixel : PixelsOf(surface)) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            straight.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
        }
        straight.push_back(alpha);
    }
    const Object<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(straight.data(), GDK_COLORSPACE_RGB, true, 8, width, height,
                                                            width * 4, nullptr, nullptr),
                                   g_object_unref);

    std::string bytes;
    const auto append = [](const gchar* data, gsize size, GError**, gpointer target) -> gboolean {
        static_cast<std::string*>(target)->append(data, size);
        return true;
    };
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_callback(pixbuf.get(), append, &bytes, format, &error, option, value, nullptr)) {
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

std::string EncodePng(const Surface& surface) {
    return Encode(surface, "png", "compression", "7");
}

bool HasGrain(const Drawing& drawing) {
    return !drawing.Numbers("data-grain", 1).empty();
}

Recipe PictureRecipe(const Drawing& drawing, double density) {
    return {Digest(drawing.svg) + std::to_string(density), [drawing, density] {
                const Surface surface = Render(drawing, density);
                return HasGrain(drawing) ? Encode(surface, "jpeg", "quality", "96") : EncodePng(surface);
            }};
}

}  // namespace Bake
