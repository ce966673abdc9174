#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/host/raster.h"

inline namespace Platform {

/// The batches at the front of the pictures that stay as they were while those after them change, as the table beneath
/// a popup's backdrop that fades in, or beneath a hand that moves: their pixels, painted from black, are kept beside
/// the window's wherever a picture redrew them, so that the next pictures copy them in place of painting those
/// batches again. Painting goes in order, and the pixels of those batches depend on nothing after them, so the copy
/// is the same, bit for bit, as painting them.
class KeptFront {
public:
    /// Compares `list`, placed on the window by `toWindow`, with the picture given before, and answers how many of its
    /// batches, from the front, are to be copied from the pixels kept, or naught for none. Those are batches that both
    /// pictures and the one before them share, but for a few that changed in a small part of the window, whose pixels
    /// are then painted again; the pixels kept are let go when the front they hold no longer stays. `list` is then the
    /// picture to compare the next with.
    std::size_t Follow(const DrawList& list, const Affine& toWindow);

    /// Lets the pixels go, and what they were painted for, until the front stays again.
    void Forget();
    /// The same, and frees the pixels' memory too.
    void Release();

    /// For a window of `width` by `height` pixels, before `Follow`; forgets what was painted for another size.
    void Prepare(int width, int height);
    /// Where the front is painted, in the window's pixels.
    const PixelRows& Pixels() const { return rows; }
    /// The smallest parts of the window that hold `area` and in which the front is not painted yet. Once painted,
    /// they are to be marked with `Painted`.
    const std::vector<PixelBox>& Unpainted(const PixelBox& area);
    /// The front is now painted, from black, within `area`, one of those that `Unpainted` answered.
    void Painted(const PixelBox& area);
    /// Copies the front's pixels of `area`, which must have been painted, into `target`.
    void CopyTo(const PixelRows& target, const PixelBox& area) const;

private:
    /// Of one batch, all that decides its pixels beside its vertices.
    struct Batch {
        std::uint64_t texture = 0;  ///< The serial, or naught for plain colour.
        Rect clip;
        int firstQuad = 0;
        int quadCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// The front is no longer painted within `area`.
    void Spoil(const PixelBox& area);
    /// Marks the tiles of `area` as holding the front's pixels or not.
    void MarkTiles(const PixelBox& area, bool painted);
    /// The tiles of `area`, from the first row and column to beyond the last.
    PixelBox TilesOf(const PixelBox& area) const;

    std::vector<Batch> batches;    ///< Of the picture before.
    std::vector<Vertex> vertices;  ///< Of the picture before.
    std::size_t unchanged = 0;     ///< Of the batches of the picture before, those it shared with the one before it.
    std::size_t kept = 0;          ///< Batches that the pixels hold; none while they hold nothing.

    std::vector<std::uint32_t> pixels;
    PixelRows rows;
    /// Of each tile of the window, row by row, whether the front is painted there.
    std::vector<bool> tiles;
    int tilesAcross = 0;
    int tilesDown = 0;
    std::vector<PixelBox> unpainted;
    std::vector<std::pair<std::size_t, PixelBox>> spoiling;  ///< Where batches of the front changed a little.
    std::vector<std::optional<PixelBox>> changes;            ///< Of one batch.
};

}  // namespace Platform
