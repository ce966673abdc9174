#include "platform/widgets/painter.h"

#include <numbers>

#include "platform/core/static.h"

inline namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int MostSegments = 16;  // of a quarter circle

/// Enough to keep a quarter circle within a tenth of a pixel of the true curve.
int SegmentsFor(float radiusInPixels) {
    return std::clamp(static_cast<int>(std::ceil(1.75F * std::sqrt(radiusInPixels))), 1, MostSegments);
}

std::uint8_t Byte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and `lround` is a call for every vertex
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
}

/// How a shadow's strength falls off across its soft edge, in equal steps from `blur` inside its edge to `blur`
/// outside.
constexpr std::array Falloff{1.0F, 0.87F, 0.5F, 0.13F, 0.0F};

/// The fall-off, one texel a step, as a texture that a soft edge is drawn from whole, in place of a band of quads a
/// step. Sampled between the texels, it gives the strength that each band gave between its edges. Texels of full
/// strength come first, so that the part of the interior that is drawn joins the edge, and a clear one last; each
/// column twice, so that every sample lies within it.
class FalloffTexture {
public:
    static constexpr int Full = 10;
    static constexpr int Width = Full + static_cast<int>(Falloff.size()) + 1;

    const Texture& Get() const { return texture; }
    /// Where a point of the edge samples it, `steps` beyond the last texel of full strength.
    static Vec2 At(float steps) { return {(Full - 1 + steps + 0.5F) / Width, 0.5F}; }

private:
    static Bitmap Paint() {
        Bitmap bitmap{Width, 2, std::vector<std::uint32_t>(2 * Width, 0)};
        for (int x = 0; x < Width; ++x) {
            const int step = x - (Full - 1);
            const float strength = step <= 0 ? 1 : step < static_cast<int>(Falloff.size()) ? Falloff[step] : 0;
            const std::uint32_t level = Byte(strength);
            bitmap.pixels[x] = bitmap.pixels[Width + x] = level << 24 | level << 16 | level << 8 | level;
        }
        return bitmap;
    }

    Texture texture{Width, 2, &FalloffTexture::Paint};
};
Static<FalloffTexture> falloffTexture;

/// The radii that a contour of the rectangle takes, as `Contour` limits them.
Corners RadiiWithin(const Rect& rect, Corners corners) {
    const float narrowest = std::min(rect.Width(), rect.Height());
    const bool roundsBothEnds = corners.top > 0 && corners.bottom > 0;
    const float largest = roundsBothEnds ? narrowest / 2 : std::min(rect.Width() / 2, rect.Height());
    return {std::clamp(corners.top, 0.0F, largest), std::clamp(corners.bottom, 0.0F, largest)};
}

/// How far a point lies outside a rectangle; 0 inside it.
float DistanceOutside(Vec2 point, const Rect& rect) {
    const Vec2 outside{std::max({rect.min.x - point.x, point.x - rect.max.x, 0.0F}),
                       std::max({rect.min.y - point.y, point.y - rect.max.y, 0.0F})};
    return outside.Length();
}

}  // namespace

/// Gives a point of a shape its place on the screen, its colour and its place in the texture.
class Painter::Shader {
public:
    Shader(const Surface& surface, const Rect& rect, const Brush& brush) : surface(surface), rect(rect), brush(brush) {}

    const Texture* GetTexture() const { return brush.texture; }

    Vertex operator()(Vec2 point, float coverage = 1) const {
        const Vec2 fraction{std::clamp((point.x - rect.min.x) / rect.Width(), 0.0F, 1.0F),
                            std::clamp((point.y - rect.min.y) / rect.Height(), 0.0F, 1.0F)};
        const Vec2 uv = brush.uv.PointAt(fraction);
        const Color color = Lerp(brush.bottom, brush.top, fraction.y);
        const float alpha = std::clamp(color.a, 0.0F, 1.0F) * surface.alpha * coverage;
        return {surface.toWorld(point), {uv.x, 1 - uv.y},      Byte(color.r * alpha),
                Byte(color.g * alpha),  Byte(color.b * alpha), Byte(alpha)};
    }

private:
    const Surface& surface;
    Rect rect;
    Brush brush;
};

/// The edge of a rounded rectangle, clockwise from its top, which can be moved outwards or inwards.
class Painter::Contour {
public:
    Contour(const Rect& rect, Corners corners, float reach, float pixel) : rect(rect) {
        const float narrowest = std::min(rect.Width(), rect.Height());
        const bool roundsBothEnds = corners.top > 0 && corners.bottom > 0;
        const float largest = roundsBothEnds ? narrowest / 2 : std::min(rect.Width() / 2, rect.Height());
        radii = {std::min(corners.top, largest), std::min(corners.bottom, largest)};

        segments = SegmentsFor((std::max(radii.top, radii.bottom) + reach) / pixel);
        arc = &Arcs()[segments];
    }

    int Count() const { return 4 * (segments + 1); }

    /// Where, moved outwards from naught, a point may stop moving in a straight line: where a radius or a half side
    /// would shrink below naught and is held there.
    std::array<float, 4> Bends() const { return {-radii.top, -radii.bottom, -rect.Width() / 2, -rect.Height() / 2}; }

    /// The points `i` and `Count() - 1 - i` mirror each other.
    Vec2 Point(int index, float grow) const {
        const bool left = index >= Count() / 2;
        if (left) index = Count() - 1 - index;
        const bool lower = index > segments;
        if (lower) index = 2 * segments + 1 - index;

        const Vec2 half{std::max(rect.Width() / 2 + grow, 0.0F), std::max(rect.Height() / 2 + grow, 0.0F)};
        const float radius = std::max((lower ? radii.bottom : radii.top) + grow, 0.0F);
        const Vec2 offset = half - Vec2{radius, radius} + (*arc)[index] * radius;
        return rect.Center() + offset * Vec2(left ? -1 : 1, lower ? -1 : 1);
    }

private:
    /// The points of a quarter circle cut into each number of segments, from the top clockwise: the same few for every
    /// contour, and worked out once.
    using Arc = std::array<Vec2, MostSegments + 1>;
    static const std::array<Arc, MostSegments + 1>& Arcs() {
        static const std::array<Arc, MostSegments + 1> arcs = [] {
            std::array<Arc, MostSegments + 1> all{};
            for (int segments = 1; segments <= MostSegments; ++segments) {
                for (int i = 0; i <= segments; ++i) {
                    const float angle = Pi / 2 * static_cast<float>(i) / static_cast<float>(segments);
                    all[segments][i] = {std::sin(angle), std::cos(angle)};
                }
            }
            return all;
        }();
        return arcs;
    }

    Rect rect;
    Corners radii;
    int segments;
    const Arc* arc;
};

void Painter::Quad(const Rect& rect, const Brush& brush) {
    if (rect.IsEmpty() || !Shows(rect)) return;
    const Shader shade(surface, rect, brush);
    Emit({shade(rect.min), shade({rect.max.x, rect.min.y}), shade(rect.max), shade({rect.min.x, rect.max.y})},
         brush.texture);
}

void Painter::Stamp(const Texture& texture, Vec2 topLeft, Color color) {
    const float density = surface.pixelsPerPoint;
    const Affine& toWorld = surface.toWorld;
    if (toWorld.IsUpright() && std::abs(toWorld.xAxis.x - density) + std::abs(toWorld.yAxis.y - density) < 1e-3F) {
        const Vec2 corner = toWorld(topLeft);
        topLeft += (Vec2{std::round(corner.x), std::round(corner.y)} - corner) / density;
    }
    const Vec2 size = Vec2(texture.Width(), texture.Height()) / density;
    Quad(Rect::At({topLeft.x, topLeft.y - size.y}, size), {.top = color, .texture = &texture});
}

void Painter::Fill(const Rect& rect, Corners corners, const Brush& brush) {
    if (corners == Corners() && surface.toWorld.IsUpright()) return Quad(rect, brush);
    if (rect.IsEmpty() || !Shows(rect)) return;

    const float pixel = Pixel();
    const Contour contour(rect, corners, 0, pixel);
    const Shader shader(surface, rect, brush);
    Interior(contour, -pixel / 2, shader);
    Band(contour, -pixel / 2, 1, pixel / 2, 0, shader);
}

Rounded Painter::FilledWhole(const Rect& rect, Corners corners) const {
    if (corners == Corners() && surface.toWorld.IsUpright()) return {rect, corners};
    const float fringe = Pixel() / 2;
    return {rect.Grown(-fringe), {std::max(corners.top - fringe, 0.0F), std::max(corners.bottom - fringe, 0.0F)}};
}

void Painter::Stroke(const Rect& rect, Corners corners, float width, Color color) {
    if (rect.IsEmpty() || !Shows(rect)) return;
    const float pixel = Pixel();
    const Contour contour(rect, corners, 0, pixel);
    const Shader shader(surface, rect, {color});
    const float inner = -std::max(width, pixel);
    Band(contour, inner - pixel / 2, 0, inner + pixel / 2, 1, shader);
    Band(contour, inner + pixel / 2, 1, -pixel / 2, 1, shader);
    Band(contour, -pixel / 2, 1, pixel / 2, 0, shader);
}

void Painter::Blur(const Rect& rect, Corners corners, float blur, Color color, std::optional<Rounded> hiddenBy) {
    if (rect.IsEmpty() || !Shows(rect.Grown(blur))) return;
    const float inner = -std::min({blur, rect.Width() / 2, rect.Height() / 2});
    const float step = (blur - inner) / (Falloff.size() - 1);

    // A soft edge hides a coarse curve.
    const Contour contour(rect, corners, blur, std::max(Pixel(), blur * 1.5F));
    const Shader shader(surface, rect, {color});
    // The contour `grow` away from the edge, with the radii that it takes there.
    const Corners radii = RadiiWithin(rect, corners);
    const auto hidden = [&](float grow) {
        const Corners grown{std::max(radii.top + grow, 0.0F), std::max(radii.bottom + grow, 0.0F)};
        return hiddenBy && LiesWellInside({rect.Grown(grow), grown}, *hiddenBy);
    };
    if (!hidden(inner)) {
        // Of the interior, only the ring around what `hiddenBy` covers. The hole is the contour that lies well inside
        // it: first guessed from the sides, the margin and a rounder cover's corners, then moved inwards a pixel at a
        // time. A cover that is much smaller, or turned edgewise, is not worth the search.
        constexpr int MostSteps = 4;
        const float deepest = -std::min(rect.Width(), rect.Height()) / 2;
        std::optional<float> hole;
        if (hiddenBy) {
            const Rect& cover = hiddenBy->rect;
            const float pixel = Pixel();
            float grow = std::min({inner, rect.min.x - cover.min.x, cover.max.x - rect.max.x, rect.min.y - cover.min.y,
                                   cover.max.y - rect.max.y}) -
                         1.25F * pixel;
            const Corners coverRadii = RadiiWithin(cover, hiddenBy->corners);
            const float roundness =
                std::max(coverRadii.top, coverRadii.bottom) - std::max(std::min(radii.top, radii.bottom) + grow, 0.0F);
            grow -= (std::numbers::sqrt2_v<float> - 1) * std::max(roundness, 0.0F);
            for (int steps = 0; steps < MostSteps && grow > deepest && !hole; ++steps, grow -= pixel) {
                if (hidden(grow)) hole = grow;
            }
        }
        // The ring is drawn with the edge; a whole interior, which may be large, in plain colour.
        if (!hole) Interior(contour, inner, shader);
        return SoftEdge(contour, hole.value_or(inner), blur, inner, step, shader);
    }
    // Of the edge, what is hidden lies innermost, a step at a time.
    for (std::size_t i = 0; i + 1 < Falloff.size(); ++i) {
        const float from = inner + step * static_cast<float>(i);
        if (!hidden(from + step)) return SoftEdge(contour, from, blur, inner, step, shader);
    }
}

void Painter::Sector(const Rect& rect, float fraction, std::optional<float> width, const Brush& brush) {
    if (fraction <= 0 || rect.IsEmpty() || !Shows(rect)) return;
    const float pixel = Pixel();
    const Vec2 radius = rect.Size() / 2;
    const Shader shade(surface, rect, brush);
    const int steps = 4 * SegmentsFor(std::max(radius.x, radius.y) / pixel);

    const auto at = [&](int step, float inset) {
        const float angle = 2 * Pi * std::min(fraction, 1.0F) * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 reach{std::max(radius.x - inset, 0.0F), std::max(radius.y - inset, 0.0F)};
        return rect.Center() + reach * Vec2{std::sin(angle), std::cos(angle)};
    };
    const auto band = [&](float outer, float outerAlpha, float inner, float innerAlpha) {
        for (int i = 0; i < steps; ++i) {
            Emit({shade(at(i, outer), outerAlpha), shade(at(i + 1, outer), outerAlpha),
                  shade(at(i + 1, inner), innerAlpha), shade(at(i, inner), innerAlpha)},
                 brush.texture);
        }
    };

    const float depth = width ? *width - pixel / 2 : std::max(radius.x, radius.y);
    band(-pixel / 2, 0, pixel / 2, 1);
    band(pixel / 2, 1, depth, 1);
    if (width) band(depth, 1, depth + pixel, 0);
}

float Painter::Pixel() const {
    return 1 / std::max({surface.toWorld.xAxis.Length(), surface.toWorld.yAxis.Length(), 0.01F});
}

bool Painter::LiesWellInside(const Rounded& inner, const Rounded& outer) const {
    // Each shape is a rectangle grown by a circle, and a rounder one is smaller. So `inner` lies within its core grown
    // by its least radius, and `outer` holds its own core grown by its greatest one. Curves are drawn as chords
    // within a tenth of a pixel, and a renderer may round corners to whole pixels.
    const Affine& toWorld = surface.toWorld;
    const float margin = 1.25F / std::max(std::min(toWorld.xAxis.Length(), toWorld.yAxis.Length()), 0.01F);
    const Corners innerRadii = RadiiWithin(inner.rect, inner.corners);
    const Corners outerRadii = RadiiWithin(outer.rect, outer.corners);
    const float innerRadius = std::min(innerRadii.top, innerRadii.bottom);
    const float outerRadius = std::max(outerRadii.top, outerRadii.bottom);
    if (inner.rect.IsEmpty() || outer.rect.IsEmpty()) return false;
    const Rect innerCore = inner.rect.Grown(-innerRadius);
    Rect outerCore = outer.rect.Grown(-outerRadius);
    // How far a corner of the inner core may lie outside the outer one.
    float allowance = outerRadius - innerRadius - margin;
    if (allowance < 0) {
        outerCore = outerCore.Grown(allowance);
        allowance = 0;
    }
    if (outerCore.Width() < 0 || outerCore.Height() < 0) return false;
    for (const Vec2 corner : {innerCore.min, innerCore.max, Vec2{innerCore.min.x, innerCore.max.y},
                              Vec2{innerCore.max.x, innerCore.min.y}}) {
        if (DistanceOutside(corner, outerCore) > allowance) return false;
    }
    return true;
}

void Painter::Emit(const std::array<Vertex, 4>& quad, const Texture* texture) {
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != surface.clip) {
        list.batches.push_back({texture, surface.clip, static_cast<int>(list.vertices.size() / 4), 0});
    }
    ++list.batches.back().quadCount;
    for (const Vertex& corner : quad) list.vertices.push_back(corner);
}

void Painter::Interior(const Contour& contour, float grow, const Shader& shade) {
    const int last = contour.Count() - 1;
    Vertex left = shade(contour.Point(last, grow));
    Vertex right = shade(contour.Point(0, grow));
    for (int i = 1; i <= last / 2; ++i) {
        const Vertex nextLeft = shade(contour.Point(last - i, grow));
        const Vertex nextRight = shade(contour.Point(i, grow));
        Emit({left, right, nextRight, nextLeft}, shade.GetTexture());
        left = nextLeft;
        right = nextRight;
    }
}

void Painter::Band(const Contour& contour, float from, float fromAlpha, float to, float toAlpha, const Shader& shade) {
    Strip(
        contour, from, to, [&](Vec2 point) { return shade(point, fromAlpha); },
        [&](Vec2 point) { return shade(point, toAlpha); }, shade.GetTexture());
}

template <class Inner, class Outer>
void Painter::Strip(const Contour& contour, float from, float to, const Inner& inner, const Outer& outer,
                    const Texture* texture) {
    const int last = contour.Count() - 1;
    Vertex innerCorner = inner(contour.Point(last, from));
    Vertex outerCorner = outer(contour.Point(last, to));
    for (int i = 0; i <= last; ++i) {
        const Vertex nextInner = inner(contour.Point(i, from));
        const Vertex nextOuter = outer(contour.Point(i, to));
        Emit({innerCorner, outerCorner, nextOuter, nextInner}, texture);
        innerCorner = nextInner;
        outerCorner = nextOuter;
    }
}

void Painter::SoftEdge(const Contour& contour, float from, float to, float full, float step, const Shader& shade) {
    // Between two bends, each point of the contour moves in a straight line, and its sides stay as they lie, so one
    // quad from the inner edge to the outer one, sampled in between, gives each point within it the strength that
    // the bands of a step each would.
    std::array<float, 6> cuts{from, to};
    std::size_t count = 2;
    for (const float bend : contour.Bends()) {
        if (bend > from && bend < to) cuts[count++] = bend;
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));
    const auto end = std::unique(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));
    const Texture& texture = falloffTexture->Get();
    for (auto cut = cuts.begin(); cut + 1 < end; ++cut) {
        const auto at = [&](float grow) {
            return [&, uv = FalloffTexture::At((grow - full) / step)](Vec2 point) {
                Vertex corner = shade(point);
                corner.uv = uv;
                return corner;
            };
        };
        Strip(contour, cut[0], cut[1], at(cut[0]), at(cut[1]), &texture);
    }
}

}  // namespace Platform
