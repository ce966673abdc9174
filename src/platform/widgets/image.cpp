#include "platform/widgets/image.h"

#include <cmath>

#include "platform/core/static.h"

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

/// One row of `from` at the given height in its texels, sampled at `columns` points as a graphics card samples a
/// texture that it stretches over that many pixels: bilinearly, at the centres, clamped to the edges.
class Resampler {
public:
    Resampler(const Bitmap& from, int columns) : from(from) {
        const float step = static_cast<float>(from.width) / static_cast<float>(columns);
        for (int column = 0; column < columns; ++column)
            xs.push_back(Sample((static_cast<float>(column) + 0.5F) * step - 0.5F, from.width));
    }

    /// Premultiplied channels, four to a pixel.
    void Row(float y, std::vector<float>& into) const {
        const Sample at(y, from.height);
        into.assign(xs.size() * 4, 0);
        for (const auto& [row, weight] : {std::pair(at.first, 1 - at.weight), std::pair(at.second, at.weight)}) {
            const std::uint32_t* pixels = from.pixels.data() + static_cast<std::size_t>(row) * from.width;
            for (std::size_t x = 0; x < xs.size(); ++x) {
                for (const auto& [column, share] :
                     {std::pair(xs[x].first, 1 - xs[x].weight), std::pair(xs[x].second, xs[x].weight)}) {
                    const std::uint32_t pixel = pixels[column];
                    for (int channel = 0; channel < 4; ++channel) {
                        into[x * 4 + channel] +=
                            weight * share * static_cast<float>(pixel >> (24 - 8 * channel) & 0xFF);
                    }
                }
            }
        }
    }

private:
    /// The two texels on either side of a point, and the share of the second.
    struct Sample {
        Sample(float at, int count) {
            const float below = std::floor(at);
            weight = at - below;
            first = std::clamp(static_cast<int>(below), 0, count - 1);
            second = std::clamp(static_cast<int>(below) + 1, 0, count - 1);
        }
        int first;
        int second;
        float weight;
    };

    const Bitmap& from;
    std::vector<Sample> xs;
};

/// The copy that the screens showing one sprite at one size share: each screen has an image of its own, and the copy
/// would be made anew, from the decoded sprite, at every change of screen.
struct SharedCopy {
    std::shared_ptr<const Texture> from;
    std::shared_ptr<const Texture> copy;
};
Static<SharedCopy> lastCopy;

std::shared_ptr<const Texture> ShrunkCopy(const std::shared_ptr<const Texture>& source, int width, int height) {
    SharedCopy& shared = *lastCopy;
    if (shared.from != source || shared.copy->Width() != width || shared.copy->Height() != height) {
        shared.from = source;
        shared.copy = std::make_shared<Texture>(
            width, height, [source, width, height] { return Stretched(source->Paint(), width, height); });
    }
    return shared.copy;
}

}  // namespace

Bitmap Stretched(const Bitmap& from, int width, int height) {
    const Resampler resampler(from, width);
    const float step = static_cast<float>(from.height) / static_cast<float>(height);
    Bitmap stretched{width, height, {}};
    stretched.pixels.reserve(static_cast<std::size_t>(width) * height);
    std::vector<float> row;
    for (int y = 0; y < height; ++y) {
        resampler.Row((static_cast<float>(y) + 0.5F) * step - 0.5F, row);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                // Rounded to the nearest level from 0 to 255.
                pixel = pixel << 8 | static_cast<std::uint32_t>(std::clamp(row[x * 4 + channel] + 0.5F, 0.0F, 255.0F));
            }
            stretched.pixels.push_back(pixel);
        }
    }
    return stretched;
}

void Image::SetNativeSize() {
    if (sprite) GetObject().SetSize(sprite->Size());
}

void Image::Paint(Painter& painter) {
    Rect rect = painter.Bounds();
    if (rect.IsEmpty() || (!sprite && mode != Mode::Box)) return;

    Brush brush{GetColor() * gradient.first, GetColor() * gradient.second, TextureShown(painter, rect)};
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
        // An opaque image hides most of its own shadow, which need not be painted beneath it.
        const bool opaqueTint =
            Alpha() >= 1 && brush.top.a >= 1 && brush.bottom.a >= 1 && painter.GetSurface().alpha >= 1;
        std::optional<Rounded> hiddenBy;
        if (opaqueTint && (!brush.texture || brush.texture->opaque == true)) {
            hiddenBy = painter.FilledWhole(rect, mode == Mode::Sliced ? Corners() : corners);
        } else if (opaqueTint && opaqueWithinRim && sprite && (mode == Mode::Box || mode == Mode::Fit) &&
                   fillAmount >= 1) {
            // The rim and the sprite's own corners grow with it.
            const float scale = std::max(rect.Width() / sprite->Size().x, rect.Height() / sprite->Size().y);
            const float corner = std::max(scale, 1.0F);
            hiddenBy = Rounded{rect.Grown(-*opaqueWithinRim * scale), {corners.top * corner, corners.bottom * corner}};
        }
        painter.Blur(rect.Grown(shadow->spread).Moved(shadow->offset), Grown(corners, shadow->spread), shadow->blur,
                     shadow->color, hiddenBy);
    }
    if (outline) {
        // Half a point further in, under the image, so that no seam shows between them.
        painter.Stroke(rect.Grown(outline->width), Grown(corners, outline->width), outline->width + 0.5F,
                       outline->color);
    }
    if (Alpha() > 0) mode == Mode::Sliced ? PaintSlices(painter, rect, brush) : painter.Fill(rect, corners, brush);
    if (border) painter.Stroke(rect, corners, border->width, border->color);
}

const Texture* Image::TextureShown(const Painter& painter, const Rect& rect) {
    if (!sprite) return nullptr;
    const Texture* texture = sprite->texture.get();
    const Affine& toWorld = painter.GetSurface().toWorld;
    if (!shrunk || mode != Mode::Box || fillAmount < 1 || corners != Corners() || !toWorld.IsUpright()) {
        return texture;
    }

    // On the screen, a side of the texture longer than it shows is shrunk; a shorter one stays as it is.
    const int width =
        std::min(texture->Width(), static_cast<int>(std::lround(std::abs(rect.Width() * toWorld.xAxis.x))));
    const int height =
        std::min(texture->Height(), static_cast<int>(std::lround(std::abs(rect.Height() * toWorld.yAxis.y))));
    if (width <= 0 || height <= 0 || (width == texture->Width() && height == texture->Height())) return texture;
    // Shrunk to about half on both sides, the renderer draws from a halved copy, which a copy made here would not
    // match.
    constexpr float Halving = 1.95F;
    const float least = std::min(static_cast<float>(texture->Width()) / static_cast<float>(width),
                                 static_cast<float>(texture->Height()) / static_cast<float>(height));
    if (least > Halving) return texture;
    if (shrunkFrom != sprite->texture || shrunkCopy->Width() != width || shrunkCopy->Height() != height) {
        shrunkFrom = sprite->texture;
        shrunkCopy = ShrunkCopy(sprite->texture, width, height);
    }
    return shrunkCopy.get();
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
