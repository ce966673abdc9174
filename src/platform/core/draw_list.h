#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/areas.h"
#include "platform/core/texture.h"

inline namespace Platform {

struct Vertex {
    Vec2 position;            ///< In screen pixels from the lower left corner.
    Vec2 uv;                  ///< {0, 0} is the texture's upper left corner and {1, 1} its lower right one.
    std::uint8_t r, g, b, a;  ///< Premultiplied.
};

/// Consecutive quads that share a texture and a clip rectangle.
struct DrawBatch {
    const Texture* texture = nullptr;  ///< None for plain colour.
    Rect clip;                         ///< In screen pixels from the lower left corner.
    int firstQuad = 0;
    int quadCount = 0;
};

/// One frame's picture, back to front: all that the widgets tell the renderer. It borrows its textures, and is valid
/// until the scene next changes. The shapes of a picture of shapes (`Texture::Drawing`) are a list of this kind too,
/// which counts its own versions.
struct DrawList {
    std::vector<Vertex> vertices;  ///< Four for each quad, in order around it.
    std::vector<DrawBatch> batches;
    /// Counts the pictures answered, from 1. A renderer that holds picture `number` - 1 need only draw `changed`.
    std::uint64_t number = 0;
    /// Where this picture may differ from the one before, in screen pixels; none for anywhere. Each rectangle holds the
    /// pixels around what changed in it, and can be redrawn apart.
    std::optional<Areas> changed;
};

}  // namespace Platform
