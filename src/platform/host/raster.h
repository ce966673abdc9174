#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/draw_list.h"

inline namespace Platform {

/// Pixels in memory as 0xAARRGGBB, premultiplied, in rows from the top.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< In pixels, from the start of one row to the next.
};

/// Whole pixels from `left` and `top` up to but without `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Paints triangles on the processor as a graphics card paints them, for a window whose driver would otherwise emulate
/// one in software: a pixel belongs to a triangle when its centre lies inside, an edge shared by two triangles to one
/// of them only, and what is sampled, interpolated and blended at a pixel depends on that pixel and the triangle alone,
/// so that a part of the picture painted again within a clip matches the picture painted whole.
namespace Raster {

/// The texels of a picture that are all opaque: those of `box` less a corner cut off each of its corners along a
/// diagonal, which leaves out of the upper left corner, say, each texel fewer than `cuts[0]` steps across and down
/// from the box's texel there. The cuts are of the upper left, upper right, lower left and lower right corners.
struct Interior {
    PixelBox box;
    std::array<int, 4> cuts{};
};

/// The largest such shape of the picture's opaque texels, if it holds any and every texel inside it is opaque.
std::optional<Interior> OpaqueInterior(const Bitmap& picture);

/// The pixels that the triangles of a quad painted later paint over whatever lies beneath them: those whose every
/// corner is opaque and that sample only texels of the picture's opaque interior, as they are painted, to the bit.
/// What an earlier triangle would paint there is left out, which changes none of the picture's pixels.
class Cover {
public:
    /// Of the triangles of `indices`, a quad's two, as `DrawTriangles` paints them within `clip` from `texture` (none
    /// for a plain colour), whose opaque texels are those of `interior`. None where a corner is see-through.
    void Set(PixelBox clip, const Bitmap* texture, const Interior* interior, bool filtered,
             std::span<const Vertex> vertices, std::span<const int> indices);

    bool IsEmpty() const { return bounds.left >= bounds.right; }
    /// Holds every pixel of the cover.
    const PixelBox& Bounds() const { return bounds; }
    /// Of row `y`, the pixels from `first` up to `end` that it covers, none if `first` is not less.
    std::array<int, 2> Row(int y) const {
        return y >= bounds.top && y < bounds.bottom ? rows[static_cast<std::size_t>(y - bounds.top)] : std::array{0, 0};
    }

private:
    PixelBox bounds;
    std::vector<std::array<int, 2>> rows;
};

/// Sets every pixel of `area` within the target to `colour`.
void Fill(const PixelRows& target, PixelBox area, std::uint32_t colour);

/// The triangles of `indices`, three for each, within `clip`. `vertices` are in the target's pixels from its upper left
/// corner, their colours premultiplied. With a texture (premultiplied), each pixel shows the texel sampled there times
/// the colour, sampled between the four nearest texels where `filtered`, the nearest one else, and the texture's edge
/// beyond it. With `blend`, what is painted lies over what is there, else it replaces it. The pixels of `covers`, of
/// what is painted later over these triangles, are left as they are.
void DrawTriangles(const PixelRows& target, PixelBox clip, const Bitmap* texture, bool filtered, bool blend,
                   std::span<const Vertex> vertices, std::span<const int> indices,
                   std::span<const Cover* const> covers = {});

}  // namespace Raster

}  // namespace Platform
