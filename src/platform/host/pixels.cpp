/*
 * Shrinks a bitmap to half size by bilinear sampling, and divides alpha back out of premultiplied
 * pixels in place. Halving works out the column neighbours once for all rows, then mixes each
 * pixel across in two rows and down between them. Alpha is the top byte, and mixing treats it like
 * the colours.
 */
#include "platform/host/pixels.h"

inline namespace Platform {
namespace {

/// The two source pixels around a target pixel's centre, and the second one's share in 256ths.
struct Neighbours {
    int first;
    int second;
    std::uint32_t share;
};

Neighbours NeighboursOf(int target, int targetCount, int sourceCount) {
    // Five pixels to three give 0.33, 2 and 3.67. Halving never has more targets than sources, so
    // this is not negative and the cast below rounds down.
    const double position = (target + 0.5) * sourceCount / targetCount - 0.5;
    const int first = static_cast<int>(position);
    // A source one pixel wide has pixel 0 as both neighbours.
    return {first, std::min(first + 1, sourceCount - 1), static_cast<std::uint32_t>((position - first) * 256)};
}

/// Mixes two channels in each multiplication.
std::uint32_t Mix(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
    constexpr std::uint32_t Channels = 0x00FF00FF;
    constexpr std::uint32_t Rounding = 0x00800080;
    const auto mix = [share](std::uint32_t a, std::uint32_t b) {
        // A lane peaks at 255 * 256 + 128 = 65408, so nothing carries into the next.
        return (((a & Channels) * (256 - share) + (b & Channels) * share + Rounding) >> 8) & Channels;
    };
    return mix(first, second) | mix(first >> 8, second >> 8) << 8;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
    std::vector<Neighbours> columns;
    for (int x = 0; x < half.width; ++x) columns.push_back(NeighboursOf(x, half.width, bitmap.width));

    half.pixels.reserve(columns.size() * half.height);
    for (int y = 0; y < half.height; ++y) {
        const Neighbours rows = NeighboursOf(y, half.height, bitmap.height);
        const std::uint32_t* upper = &bitmap.pixels[static_cast<std::size_t>(rows.first) * bitmap.width];
        const std::uint32_t* lower = &bitmap.pixels[static_cast<std::size_t>(rows.second) * bitmap.width];
        for (const auto [left, right, share] : columns) {
            half.pixels.push_back(
                Mix(Mix(upper[left], upper[right], share), Mix(lower[left], lower[right], share), rows.share));
        }
    }
    return half;
}

void Unmultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        // With alpha 128, a channel of 64 becomes (16320 + 64) / 128 = 128.
        const auto channel = [&](int shift) { return Unmultiplied((pixel >> shift) & 0xFF, alpha) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace Platform
