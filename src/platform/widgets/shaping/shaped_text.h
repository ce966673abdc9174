#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/rich_text.h"
#include "platform/widgets/shaping/pango_support.h"
#include "platform/widgets/text_layout.h"

inline namespace Platform {

class FontLibrary;

/// The glyphs and lines behind a `TextLayout`. Pango shapes and wraps; the lines are spaced and aligned here.
class ShapedText : public std::enable_shared_from_this<ShapedText> {
public:
    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        Rect box;  ///< `min` is the top left.
        float baseline = 0;
    };

    ShapedText(const TextSpec& wanted, FontLibrary& fonts);

    const RichText& Content() const { return content; }
    const std::vector<Line>& Lines() const { return lines; }
    Vec2 Size() const { return size; }
    bool HasOwnColors() const;
    bool BreaksAWord() const;

    const Line& LineNearest(float y) const;
    const Line& LineHolding(std::size_t index) const;

    TextLayout::Picture Paint(float pixelsPerPoint, Color baseColor) const;

private:
    /// Held weakly, because a texture must not outlive the renderer that shows it.
    struct SharedPicture {
        float pixelsPerPoint = 0;
        Color baseColor;
        std::weak_ptr<const Texture> texture;
    };

    void PlaceLines(const TextSpec& wanted);
    Rect PixelBounds(float pixelsPerPoint) const;
    Bitmap Rasterize(float pixelsPerPoint, Color baseColor) const;
    void DrawLine(cairo_t* cairo, const Line& line, float pixelsPerPoint, Color baseColor) const;

    RichText content;
    Handle<PangoLayout> layout;
    bool usesSystemFonts = false;
    std::vector<Line> lines;
    Vec2 size;
    Rect ink;
    mutable std::vector<SharedPicture> pictures;
};

}  // namespace Platform
