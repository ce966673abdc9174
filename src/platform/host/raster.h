#pragma once

#include <cstdint>
#include <span>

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

/// Sets every pixel of `area` within the target to `colour`.
void Fill(const PixelRows& target, PixelBox area, std::uint32_t colour);

/// The triangles of `indices`, three for each, within `clip`. `vertices` are in the target's pixels from its upper left
/// corner, their colours premultiplied. With a texture (premultiplied), each pixel shows the texel sampled there times
/// the colour, sampled between the four nearest texels where `filtered`, the nearest one else, and the texture's edge
/// beyond it. With `blend`, what is painted lies over what is there, else it replaces it.
void DrawTriangles(const PixelRows& target, PixelBox clip, const Bitmap* texture, bool filtered, bool blend,
                   std::span<const Vertex> vertices, std::span<const int> indices);

}  // namespace Raster

}  // namespace Platform
