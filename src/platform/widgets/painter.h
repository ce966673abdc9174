#pragma once

#include <array>

#include "platform/core/draw_list.h"
#include "platform/widgets/widget.h"

inline namespace Platform {

/// The radii of a rectangle's upper and lower corners. One too large for the rectangle makes a pill or a circle.
struct Corners {
    float top = 0;
    float bottom = 0;

    constexpr Corners() = default;
    constexpr Corners(float all) : top(all), bottom(all) {}
    constexpr Corners(float top, float bottom) : top(top), bottom(bottom) {}

    friend constexpr bool operator==(Corners, Corners) = default;
};

/// What a shape is filled with: a vertical gradient, times a part of a texture if there is one.
struct Brush {
    Color top;
    Color bottom = top;
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};  ///< Fractions of the texture, from its lower left corner.
};

/// A rounded rectangle.
struct Rounded {
    Rect rect;
    Corners corners;
};

/// Adds one object's shapes to the frame. Measures are the object's own points. Curved and slanted edges are
/// smoothed by a fringe one pixel wide, so they are sharp at any size and need no texture.
class Painter {
public:
    Painter(DrawList& list, const Surface& surface) : list(list), surface(surface) {}

    /// A painter for the same frame on another surface, which must outlive it.
    Painter On(const Surface& other) const { return {list, other}; }

    const Surface& GetSurface() const { return surface; }
    const Rect& Bounds() const { return surface.rect; }
    /// Whether any of `rect` is inside the clip.
    bool Shows(const Rect& rect) const { return surface.toWorld.Bounds(rect).Overlaps(surface.clip); }

    /// With hard edges.
    void Quad(const Rect& rect, const Brush& brush);
    /// A picture painted at the canvas's density, put on whole pixels when it can be shown one to one.
    void Stamp(const Texture& texture, Vec2 topLeft, Color color);

    void Fill(const Rect& rect, Corners corners, const Brush& brush);
    /// What `Fill` covers whole, without the fringe that smooths its edge.
    Rounded FilledWhole(const Rect& rect, Corners corners) const;
    /// A line along the inside of the edge.
    void Stroke(const Rect& rect, Corners corners, float width, Color color);
    /// The shape, fading out from `blur` inside its edge to `blur` outside. What lies well inside `hiddenBy`, which is
    /// to be filled opaque over it, is left out.
    void Blur(const Rect& rect, Corners corners, float blur, Color color, std::optional<Rounded> hiddenBy = {});
    /// Of the ellipse inside `rect`, that fraction clockwise from the top; only a band, if `width` is set.
    void Sector(const Rect& rect, float fraction, std::optional<float> width, const Brush& brush);

private:
    class Shader;
    class Contour;

    /// The size of a screen pixel in the object's points.
    float Pixel() const;
    /// Whether the filled shape `inner` lies inside `outer` by more than a pixel all round.
    bool LiesWellInside(const Rounded& inner, const Rounded& outer) const;
    void Emit(const std::array<Vertex, 4>& quad, const Texture* texture);
    void Interior(const Contour& contour, float grow, const Shader& shader);
    void Band(const Contour& contour, float from, float fromAlpha, float to, float toAlpha, const Shader& shader);
    /// The band from `from` to `to`, its quads' corners made by `inner` and `outer` from a point of the contour at
    /// each.
    template <class Inner, class Outer>
    void Strip(const Contour& contour, float from, float to, const Inner& inner, const Outer& outer,
               const Texture* texture);
    /// A shadow's soft edge from `from` to `to`, drawn from a texture of its fall-off, whose first texels of full
    /// strength lie up to `full` and whose steps are `step` apart.
    void SoftEdge(const Contour& contour, float from, float to, float full, float step, const Shader& shader);

    DrawList& list;
    const Surface& surface;
};

}  // namespace Platform
