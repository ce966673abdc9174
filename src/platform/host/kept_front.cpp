#include "platform/host/kept_front.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

inline namespace Platform {
namespace {

/// The front is painted a tile at a time, so that a part redrawn a little beside the last one paints only the tiles
/// that it adds.
constexpr int Tile = 32;

}  // namespace

std::size_t KeptFront::Follow(const DrawList& list, const Affine& toWindow) {
    const auto batchOf = [](const DrawBatch& batch) {
        return Batch{batch.texture ? batch.texture->Serial() : 0, batch.clip, batch.firstQuad, batch.quadCount};
    };
    // The window's pixels that `count` quads from `firstQuad` may paint, or none where they have no vertices.
    const auto pixelsOf = [&](int firstQuad, int count, const std::vector<Vertex>& of) -> std::optional<PixelBox> {
        const std::size_t first = firstQuad * 4UL;
        const std::size_t end = first + count * 4UL;
        if (end > of.size() || first == end) return std::nullopt;
        Vec2 least = of[first].position;
        Vec2 most = least;
        for (std::size_t corner = first + 1; corner < end; ++corner) {
            least = {std::min(least.x, of[corner].position.x), std::min(least.y, of[corner].position.y)};
            most = {std::max(most.x, of[corner].position.x), std::max(most.y, of[corner].position.y)};
        }
        const Rect placed = toWindow.Bounds({least, most});
        // A pixel more on each side for the rounding of its edges.
        return PixelBox{static_cast<int>(std::floor(placed.min.x)) - 1, static_cast<int>(std::floor(placed.min.y)) - 1,
                        static_cast<int>(std::ceil(placed.max.x)) + 1, static_cast<int>(std::ceil(placed.max.y)) + 1};
    };
    const auto areaOf = [](const PixelBox& box) {
        return static_cast<std::int64_t>(box.right - box.left) * (box.bottom - box.top);
    };
    // A batch of the front that changes only in a small part of the window, as a label that counts down, spoils only
    // the tiles it reaches, before and after; a larger change ends the front.
    const std::int64_t smallChange = static_cast<std::int64_t>(rows.width) * rows.height / 32;
    const std::int64_t mostSpoilt = static_cast<std::int64_t>(rows.width) * rows.height / 8;
    std::int64_t spoilt = 0;
    spoiling.clear();

    // A vertex has no padding, so its bytes tell whether it moved.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4);
    std::size_t same = 0;
    std::optional<std::size_t> firstChanged;
    for (const std::size_t shorter = std::min(list.batches.size(), batches.size()); same < shorter; ++same) {
        const DrawBatch& batch = list.batches[same];
        const Batch now = batchOf(batch);
        const std::size_t first = batch.firstQuad * 4UL;
        const std::size_t count = batch.quadCount * 4UL;
        if (now == batches[same] && first + count <= list.vertices.size() && first + count <= vertices.size() &&
            std::memcmp(&list.vertices[first], &vertices[first], count * sizeof(Vertex)) == 0) {
            continue;
        }
        if (!firstChanged) firstChanged = same;
        // Where it was and where it is: of each quad that changed, as in a batch of the shadows of many cards where
        // one moves, or else of all of them.
        changes.clear();
        const Batch& then = batches[same];
        if (now == then && first + count <= list.vertices.size() && first + count <= vertices.size()) {
            for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                if (std::memcmp(&list.vertices[quad * 4UL], &vertices[quad * 4UL], 4 * sizeof(Vertex)) == 0) continue;
                changes.push_back(pixelsOf(quad, 1, vertices));
                changes.push_back(pixelsOf(quad, 1, list.vertices));
            }
        } else {
            changes.push_back(pixelsOf(then.firstQuad, then.quadCount, vertices));
            changes.push_back(pixelsOf(now.firstQuad, now.quadCount, list.vertices));
        }
        std::int64_t area = 0;
        for (const std::optional<PixelBox>& box : changes) area += box ? areaOf(*box) : 0;
        if (area > smallChange || spoilt + area > mostSpoilt) break;
        spoilt += area;
        for (const std::optional<PixelBox>& box : changes) {
            if (box) spoiling.emplace_back(same, *box);
        }
    }
    // The same front in two pictures running is likely to stay for a while: the pixels kept are painted anew for it
    // when it is longer than the one they hold, or shorter.
    const std::size_t stayed = std::min(same, unchanged);
    if (kept > same || stayed > kept) Forget();
    for (const auto& [index, box] : spoiling) {
        if (index < kept) Spoil(box);
    }
    if (kept == 0) kept = stayed;
    if (kept > 0 && pixels.empty()) {
        pixels.assign(static_cast<std::size_t>(rows.width) * rows.height, 0);
        rows.pixels = pixels.data();
    }

    // Only what follows the batches found the same can differ from what is kept of the picture before.
    const std::size_t changed = firstChanged.value_or(same);
    std::size_t from = list.vertices.size();
    for (std::size_t index = changed; index < list.batches.size(); ++index) {
        from = std::min(from, list.batches[index].firstQuad * 4UL);
    }
    from = std::min(from, vertices.size());
    vertices.resize(list.vertices.size());
    std::copy(list.vertices.begin() + static_cast<std::ptrdiff_t>(from), list.vertices.end(),
              vertices.begin() + static_cast<std::ptrdiff_t>(from));
    batches.resize(list.batches.size());
    for (std::size_t index = changed; index < list.batches.size(); ++index) {
        batches[index] = batchOf(list.batches[index]);
    }
    unchanged = same;
    return kept;
}

void KeptFront::Spoil(const PixelBox& area) {
    MarkTiles(area, false);
}

void KeptFront::MarkTiles(const PixelBox& area, bool painted) {
    const PixelBox of = TilesOf(area);
    for (int row = of.top; row < of.bottom; ++row) {
        for (int column = of.left; column < of.right; ++column) {
            tiles[static_cast<std::size_t>(row) * tilesAcross + column] = painted;
        }
    }
}

void KeptFront::Forget() {
    kept = 0;
    std::fill(tiles.begin(), tiles.end(), false);
}

void KeptFront::Release() {
    // Moved over, the vectors give their memory back, where clearing them would keep it.
    *this = KeptFront();
}

void KeptFront::Prepare(int width, int height) {
    if (rows.width == width && rows.height == height && !tiles.empty()) return;
    kept = 0;
    pixels = std::vector<std::uint32_t>();
    rows = {nullptr, width, height, width};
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
    MarkTiles(area, true);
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
