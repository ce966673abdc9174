/*
 * Turns the lines that `PlaceLines` laid out in points into a texture in pixels. `Paint` answers a
 * live texture of the same scale and colour, or makes one that gets its pixels from `Rasterize`.
 * That has Cairo draw line by line, each run in the style of the span it starts in. Both take
 * their size from `PixelBounds`, so texture and bitmap agree.
 */
#include <cmath>
#include <stdexcept>

#include "platform/widgets/shaping/shaped_text.h"

inline namespace Platform {
namespace {

/// Adds the line under a run whose baseline starts at `origin` to the path, on whole pixels.
void AddUnderline(cairo_t* cairo, const PangoGlyphItem& run, Vec2 origin, float width, float pixelsPerPoint) {
    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_describe_with_absolute_size(run.item->analysis.font));
    const float em = FromPango(pango_font_description_get_size(font.get()));
    // At least one pixel, so that small text keeps its underline. At size 16 and 2 pixels per
    // point, the gap of 1.92 points is 3.84 pixels, which becomes 4 pixels, or 2 points.
    const auto wholePixels = [=](float points) {
        return std::max(1.0F, std::round(points * pixelsPerPoint)) / pixelsPerPoint;
    };
    cairo_rectangle(cairo, origin.x, origin.y + wholePixels(em * 0.12F), width, wholePixels(em * 0.065F));
}

}  // namespace

TextLayout::Picture ShapedText::Paint(float pixelsPerPoint, Color baseColor) const {
    const Rect bounds = PixelBounds(pixelsPerPoint);
    // Must come before the search, which hands out what `lock` gives without checking it for null.
    std::erase_if(pictures, [](const SharedPicture& picture) { return picture.texture.expired(); });
    for (const SharedPicture& picture : pictures) {
        if (picture.pixelsPerPoint == pixelsPerPoint && picture.baseColor == baseColor) {
            return {picture.texture.lock(), bounds.min};
        }
    }

    // The function shares ownership of this text, so the lines it draws live as long as it does.
    // `shared_from_this` throws unless a `shared_ptr` already owns the text.
    auto texture = std::make_shared<const Texture>(
        static_cast<int>(bounds.Width()), static_cast<int>(bounds.Height()),
        [self = shared_from_this(), pixelsPerPoint, baseColor] { return self->Rasterize(pixelsPerPoint, baseColor); });
    pictures.push_back({pixelsPerPoint, baseColor, texture});
    return {std::move(texture), bounds.min};
}

Rect ShapedText::PixelBounds(float pixelsPerPoint) const {
    // One pixel because baselines move to whole pixels, and a clear one so that a scaled picture has soft edges.
    constexpr float margin = 2;
    const Vec2 min = ink.min * pixelsPerPoint;
    const Vec2 max = ink.max * pixelsPerPoint;
    return Rect{{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}}.Grown(margin);
}

Bitmap ShapedText::Rasterize(float pixelsPerPoint, Color baseColor) const {
    const Rect bounds = PixelBounds(pixelsPerPoint);
    Bitmap bitmap{.width = static_cast<int>(bounds.Width()), .height = static_cast<int>(bounds.Height())};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Cairo applies the later scale to a point first, so this shift counts in pixels. In the other
    // order it would be scaled too.
    cairo_translate(cairo.get(), -bounds.min.x, -bounds.min.y);
    cairo_scale(cairo.get(), pixelsPerPoint, pixelsPerPoint);
    for (const Line& line : lines) DrawLine(cairo.get(), line, pixelsPerPoint, baseColor);

    // A Cairo context keeps its first error and ignores further drawing, so one check after all
    // the lines is enough.
    if (const cairo_status_t status = cairo_status(cairo.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("Cannot draw a text: ") + cairo_status_to_string(status));
    }
    // The surface borrows `bitmap.pixels`; this completes any pending drawing into them before
    // they are returned.
    cairo_surface_finish(surface.get());
    return bitmap;
}

void ShapedText::DrawLine(cairo_t* cairo, const Line& line, float pixelsPerPoint, Color baseColor) const {
    Vec2 pen{line.box.min.x, std::round(line.baseline * pixelsPerPoint) / pixelsPerPoint};
    for (const GSList* node = line.glyphs->runs; node; node = node->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(node->data);
        // The run's first byte decides for all of it, since `MakeAttributes` gives coloured and
        // underlined spans runs of their own.
        const SpanStyle* style = content.StyleAt(static_cast<std::size_t>(run.item->offset));
        const Color color = style && style->color ? *style->color : baseColor;
        const float width = FromPango(pango_glyph_string_get_width(run.glyphs));

        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        cairo_move_to(cairo, pen.x, pen.y);
        // Cairo puts glyph pictures on whole pixels, which spaces letters unevenly, so outlines are filled instead.
        // A system font may have no outlines.
        (usesSystemFonts ? pango_cairo_show_glyph_string : pango_cairo_glyph_string_path)(
            cairo, run.item->analysis.font, run.glyphs);
        // Filling also empties the path, so the underline and the next run start afresh.
        cairo_fill(cairo);
        if (style && style->underline) {
            AddUnderline(cairo, run, pen, width, pixelsPerPoint);
            cairo_fill(cairo);
        }
        pen.x += width;
    }
}

}  // namespace Platform
