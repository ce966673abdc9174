#include "platform/host/kept_front.h"

#include <algorithm>
#include <cstring>

inline namespace Platform {
namespace {

/// The front is painted a tile at a time, so that a part redrawn a little beside the last one paints only the tiles
/// that it adds.
constexpr int Tile = 64;

}  // namespace

std::size_t KeptFront::Follow(const DrawList& list) {
    const auto batchOf = [](const DrawBatch& batch) {
        return Batch{batch.texture ? batch.texture->Serial() : 0, batch.clip, batch.firstQuad, batch.quadCount};
    };
    // A vertex has no padding, so its bytes tell whether it moved.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4);
    std::size_t same = 0;
    for (const std::size_t shorter = std::min(list.batches.size(), batches.size()); same < shorter; ++same) {
        const DrawBatch& batch = list.batches[same];
        if (batchOf(batch) != batches[same]) break;
        const std::size_t first = batch.firstQuad * 4UL;
        const std::size_t count = batch.quadCount * 4UL;
        if (first + count > list.vertices.size() || first + count > vertices.size() ||
            std::memcmp(&list.vertices[first], &vertices[first], count * sizeof(Vertex)) != 0) {
            break;
        }
    }
    // The same front in two pictures running is likely to stay for a while.
    const std::size_t stayed = std::min(same, unchanged);
    if (kept > same) Forget();
    if (kept == 0 && stayed > 0) kept = stayed;

    // Only what follows the batches found the same can differ from what is kept of the picture before.
    std::size_t from = list.vertices.size();
    for (std::size_t index = same; index < list.batches.size(); ++index) {
        from = std::min(from, list.batches[index].firstQuad * 4UL);
    }
    from = std::min(from, vertices.size());
    vertices.resize(list.vertices.size());
    std::copy(list.vertices.begin() + static_cast<std::ptrdiff_t>(from), list.vertices.end(),
              vertices.begin() + static_cast<std::ptrdiff_t>(from));
    batches.resize(list.batches.size());
    for (std::size_t index = same; index < list.batches.size(); ++index) batches[index] = batchOf(list.batches[index]);
    unchanged = same;
    return kept;
}

void KeptFront::Forget() {
    kept = 0;
    std::fill(tiles.begin(), tiles.end(), false);
}

void KeptFront::Release() {
    Forget();
    batches = {};
    vertices = {};
    unchanged = 0;
    pixels = {};
    rows = {};
    tiles = {};
    tilesAcross = 0;
    tilesDown = 0;
}

void KeptFront::Prepare(int width, int height) {
    if (rows.pixels && rows.width == width && rows.height == height) return;
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    rows = {pixels.data(), width, height, width};
    tilesAcross = (width + Tile - 1) / Tile;
    tilesDown = (height + Tile - 1) / Tile;
    tiles.assign(static_cast<std::size_t>(tilesAcross) * tilesDown, false);
}

PixelBox KeptFront::TilesOf(const PixelBox& area) const {
    const int right = std::min(area.right, rows.width);
    const int bottom = std::min(area.bottom, rows.height);
    if (area.left >= right || area.top >= bottom) return {};
    return {std::max(area.left, 0) / Tile, std::max(area.top, 0) / Tile, (right - 1) / Tile + 1,
            (bottom - 1) / Tile + 1};
}

const std::vector<PixelBox>& KeptFront::Unpainted(const PixelBox& area) {
    unpainted.clear();
    const PixelBox of = TilesOf(area);
    // Runs of tiles along each row, joined with the run above where they line up.
    const auto add = [&](int row, int first, int end) {
        const PixelBox box{first * Tile, row * Tile, std::min(end * Tile, rows.width),
                           std::min((row + 1) * Tile, rows.height)};
        for (PixelBox& above : unpainted) {
            if (above.left == box.left && above.right == box.right && above.bottom == box.top) {
                above.bottom = box.bottom;
                return;
            }
        }
        unpainted.push_back(box);
    };
    for (int row = of.top; row < of.bottom; ++row) {
        int column = of.left;
        while (column < of.right) {
            if (tiles[static_cast<std::size_t>(row) * tilesAcross + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < of.right && !tiles[static_cast<std::size_t>(row) * tilesAcross + column]) ++column;
            add(row, first, column);
        }
    }
    return unpainted;
}

void KeptFront::Painted(const PixelBox& area) {
    const PixelBox of = TilesOf(area);
    for (int row = of.top; row < of.bottom; ++row) {
        for (int column = of.left; column < of.right; ++column) {
            tiles[static_cast<std::size_t>(row) * tilesAcross + column] = true;
        }
    }
}

void KeptFront::CopyTo(const PixelRows& target, const PixelBox& area) const {
    const int left = std::max({area.left, 0});
    const int right = std::min({area.right, rows.width, target.width});
    const int top = std::max(area.top, 0);
    const int bottom = std::min({area.bottom, rows.height, target.height});
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* from = rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch + left;
        std::copy(from, from + (right - left), target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + left);
    }
}

}  // namespace Platform
