#include "platform/widgets/image.h"

inline namespace Platform {
namespace {

Rect Around(Vec2 center, Vec2 size) {
    return Rect::At(center - size / 2, size);
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {rect.PointAt(fractions.min), rect.PointAt(fractions.max)};
}

Corners Grown(Corners corners, float by) {
    return {std::max(corners.top + by, 0.0F), std::max(corners.bottom + by, 0.0F)};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetObject().SetSize(sprite->Size());
}

void Image::Paint(Painter& painter) {
    Rect rect = painter.Bounds();
    if (rect.IsEmpty() || (!sprite && mode != Mode::Box)) return;

    Brush brush{GetColor() * gradient.first, GetColor() * gradient.second, sprite ? sprite->texture.get() : nullptr};
    if (mode == Mode::Fit || mode == Mode::Cover) {
        const Vec2 ratio{rect.Width() / sprite->Size().x, rect.Height() / sprite->Size().y};
        if (mode == Mode::Fit) rect = Around(rect.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
        if (mode == Mode::Cover) brush.uv = Around(Anchor::Center, ratio / std::max(ratio.x, ratio.y));
    }

    if (fill == Fill::Radial) {
        if (border) return painter.Sector(rect, fillAmount, border->width, {border->color});
        return painter.Sector(rect, fillAmount, std::nullopt, brush);
    }
    if (fillAmount < 1) {
        rect = PartOf(rect, FilledPart());
        brush.uv = PartOf(brush.uv, FilledPart());
    }

    if (shadow) {
        painter.Blur(rect.Grown(shadow->spread).Moved(shadow->offset), Grown(corners, shadow->spread), shadow->blur,
                     shadow->color);
    }
    if (outline) {
        // Half a point further in, under the image, so that no seam shows between them.
        painter.Stroke(rect.Grown(outline->width), Grown(corners, outline->width), outline->width + 0.5F,
                       outline->color);
    }
    if (Alpha() > 0) mode == Mode::Sliced ? PaintSlices(painter, rect, brush) : painter.Fill(rect, corners, brush);
    if (border) painter.Stroke(rect, corners, border->width, border->color);
}

std::optional<Object::Extent> Image::Measure(int axis) {
    if (!sprite || mode != Mode::Fit) return std::nullopt;
    return Object::Extent{0, sprite->Size()[axis]};
}

void Image::PaintSlices(Painter& painter, const Rect& rect, const Brush& brush) const {
    const Insets rim = sprite->border;
    const Vec2 whole = sprite->Size();
    const float squeeze = std::min({1.0F, rect.Width() / rim.Total().x, rect.Height() / rim.Total().y});

    const std::array xs{rect.min.x, rect.min.x + rim.left * squeeze, rect.max.x - rim.right * squeeze, rect.max.x};
    const std::array ys{rect.min.y, rect.min.y + rim.bottom * squeeze, rect.max.y - rim.top * squeeze, rect.max.y};
    const std::array us{0.0F, rim.left / whole.x, 1 - rim.right / whole.x, 1.0F};
    const std::array vs{0.0F, rim.bottom / whole.y, 1 - rim.top / whole.y, 1.0F};
    const auto colorAt = [&](float y) { return Lerp(brush.bottom, brush.top, (y - rect.min.y) / rect.Height()); };

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            painter.Quad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                         {colorAt(ys[row + 1]), colorAt(ys[row]), brush.texture, uv});
        }
    }
}

Rect Image::FilledPart() const {
    switch (fill) {
        case Fill::FromRight: return {{1 - fillAmount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, fillAmount}};
        default: return {{0, 0}, {fillAmount, 1}};
    }
}

}  // namespace Platform
