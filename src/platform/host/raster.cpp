#include "platform/host/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline namespace Platform {
namespace {

using Raster::Cover;
using Raster::Interior;

/// Corners are placed to a 256th of a pixel, as on a graphics card.
constexpr int SubpixelBits = 8;
constexpr std::int64_t Subpixels = 1 << SubpixelBits;
/// Interpolated values carry 16 bits below their unit.
constexpr int FractionBits = 16;
constexpr double Unit = 1 << FractionBits;
/// A corner farther from the target than this many pixels is taken to lie there, which keeps the sums in range.
constexpr float Farthest = 1 << 20;
/// The steepest change of an interpolated value from one pixel to the next, in its units; steeper ones come only from
/// triangles too thin to cover a pixel.
constexpr double Steepest = 1 << 24;

/// To the nearest whole number, a half to the even one.
std::int64_t Rounded(double value) {
#if defined(__SSE2__)
    return _mm_cvtsd_si64(_mm_set_sd(value));
#else
    return static_cast<std::int64_t>(std::nearbyint(value));
#endif
}

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

#if defined(__SSE2__)
/// A pixel's four channels, each in a 16-bit lane of the lower half.
using Lanes = __m128i;

Lanes Widen(std::uint32_t pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

/// Each lane of at most 510 back to a channel, 255 where it passes that.
std::uint32_t Narrowed(Lanes lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

/// Each lane times the other's / 255, rounded.
Lanes Times(Lanes one, Lanes other) {
    const Lanes product = _mm_add_epi16(_mm_mullo_epi16(one, other), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// `over` laid on `under`, premultiplied, for each pixel of the lanes.
Lanes Over(Lanes over, Lanes under) {
    const Lanes alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    return _mm_adds_epu16(over, Times(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}
#endif

#if !defined(__SSE2__)
/// Each channel times `factor` / 255, rounded.
std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t rb = (pixel & 0xFF00FF) * factor + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t ag = ((pixel >> 8) & 0xFF00FF) * factor + 0x800080;
    ag = (ag + ((ag >> 8) & 0xFF00FF)) & 0xFF00FF00;
    return rb | ag;
}

#endif

/// `over` laid on `under`, both premultiplied; a channel that would pass 255 stays there.
std::uint32_t Over(std::uint32_t over, std::uint32_t under) {
#if defined(__SSE2__)
    return Narrowed(Over(Widen(over), Widen(under)));
#else
    const std::uint32_t rest = Scaled(under, 255 - (over >> 24));
    std::uint32_t rb = (over & 0xFF00FF) + (rest & 0xFF00FF);
    std::uint32_t ag = ((over >> 8) & 0xFF00FF) + ((rest >> 8) & 0xFF00FF);
    rb = (rb | ((rb >> 8) & 0x10001) * 0xFF) & 0xFF00FF;
    ag = (ag | ((ag >> 8) & 0x10001) * 0xFF) & 0xFF00FF;
    return rb | ag << 8;
#endif
}

#if !defined(__SSE2__)
/// From `from` towards `to` by `weight` 256ths.
std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const std::uint32_t rb = (((from & 0xFF00FF) * (256 - weight) + (to & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    const std::uint32_t ag = (((from >> 8) & 0xFF00FF) * (256 - weight) + ((to >> 8) & 0xFF00FF) * weight) & 0xFF00FF00;
    return rb | ag;
}

#endif

/// Each channel times the colour's, as a graphics card multiplies a texel by the vertex colour.
std::uint32_t Tinted(std::uint32_t texel, std::uint32_t colour) {
#if defined(__SSE2__)
    return Narrowed(Times(Widen(texel), Widen(colour)));
#else
    std::uint32_t tinted = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const std::uint32_t product = (texel >> shift & 0xFF) * (colour >> shift & 0xFF) + 128;
        tinted |= ((product + (product >> 8)) >> 8) << shift;
    }
    return tinted;
#endif
}

/// A value interpolated over a triangle at the centres of its pixels, 16 bits below its unit: at pixel (x, y) it is
/// `origin + perX * x + perY * y`, the same however a span that holds the pixel is cut.
struct Gradient {
    std::int64_t origin = 0;
    std::int64_t perX = 0;
    std::int64_t perY = 0;

    std::int64_t At(std::int64_t x, std::int64_t y) const { return origin + perX * x + perY * y; }
};

/// The edge from one corner to the next, in 256ths of a pixel. A pixel whose centre lies on it belongs to the
/// triangle only where the edge is a top or a left one, so that of two triangles that share it, one paints it.
struct Edge {
    std::int64_t fromX;
    std::int64_t fromY;
    std::int64_t dx;
    std::int64_t dy;
    std::int64_t least;  ///< The least that the edge's function may be at a pixel inside.

    Edge(std::array<std::int64_t, 2> from, std::array<std::int64_t, 2> to)
        : fromX(from[0]),
          fromY(from[1]),
          dx(to[0] - from[0]),
          dy(to[1] - from[1]),
          least((dy == 0 && dx > 0) || dy < 0 ? 0 : 1) {}

    /// Where the edge cuts one row after another, from row `y` down: each row narrowed to the pixels on the
    /// triangle's side of it, in whole numbers, with two divisions for all rows.
    class Walk {
    public:
        Walk() = default;
        // The edge's function less its least, at pixel x of a row: `atZero + perPixel * x`, and `atZero` grows by
        // `down` from one row to the next.
        Walk(const Edge& edge, std::int64_t y)
            : Walk(edge.dx * (y * Subpixels + Subpixels / 2 - edge.fromY) - edge.dy * (Subpixels / 2 - edge.fromX) -
                       edge.least,
                   -edge.dy * Subpixels, edge.dx * Subpixels) {}

        /// The pixels of a row where `atZero + perPixel * x` is not below naught, `atZero` growing by `down` from
        /// one row to the next.
        Walk(std::int64_t atZero, std::int64_t perPixel, std::int64_t down) : atZero(atZero) {
            side = perPixel > 0 ? 1 : perPixel < 0 ? -1 : 0;
            if (side == 0) return;
            // The row's pixels lie on the side of `atZero / divisor`, kept as a quotient and what remains of it.
            divisor = std::abs(perPixel);
            quotient = FloorDivide(atZero, divisor);
            remainder = atZero - quotient * divisor;
            quotientStep = FloorDivide(down, divisor);
            remainderStep = down - quotientStep * divisor;
        }

        /// Whether the edge lies across the row, neither left nor right of its pixels.
        bool Across() const { return side == 0; }
        /// Whether the edge lies on the left of the row's pixels inside.
        bool OnLeft() const { return side > 0; }
        /// Of an edge across the row, whether the row's pixels lie on the triangle's side of it.
        bool Holds() const { return atZero >= 0; }

        /// The first pixel of the row on the triangle's side of an edge on its left.
        std::int64_t FirstRight() const { return -quotient; }
        /// The pixel after the last one on the triangle's side of an edge on its right.
        std::int64_t EndLeft() const { return quotient + 1; }

        /// On to the next row, for an edge on the row's left or right.
        void NextRow() {
            quotient += quotientStep;
            remainder += remainderStep;
            const bool carries = remainder >= divisor;
            remainder -= carries ? divisor : 0;
            quotient += carries ? 1 : 0;
        }

    private:
        std::int64_t atZero = 0;
        int side = 0;
        std::int64_t divisor = 1;
        std::int64_t quotient = 0;
        std::int64_t remainder = 0;
        std::int64_t quotientStep = 0;
        std::int64_t remainderStep = 0;
    };
};

/// How a triangle's pixels are made.
struct Triangle {
    const Bitmap* texture;
    bool filtered;
    bool blend;
    bool plain;            ///< Whether the colour is the same at every corner.
    std::uint32_t colour;  ///< Then that colour.
    Gradient s;            ///< In texels, less half a texel where filtered.
    Gradient t;
    std::array<Gradient, 4> channels;  ///< Of the colour, blue to alpha, each from 0 to 255.
};

std::uint32_t Packed(const Vertex& vertex) {
    return std::uint32_t{vertex.a} << 24 | std::uint32_t{vertex.r} << 16 | std::uint32_t{vertex.g} << 8 | vertex.b;
}

std::uint32_t Weight(std::int64_t at) {
    return static_cast<std::uint32_t>(at >> (FractionBits - 8) & 0xFF);
}

#if defined(__SSE2__)
/// Between two texels of a row and the two below them, each pair in one `Lanes` with the left one low: down each
/// column, then across, as `Between` goes.
/// Each column of the pairs weighed down to `down`, times the weight of its side `across`: the two halves add up to
/// the texel sampled, 256 times over.
Lanes Weighed(Lanes row, Lanes below, std::uint32_t across, std::uint32_t down) {
    const Lanes columns =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(row, _mm_set1_epi16(static_cast<short>(256 - down))),
                                     _mm_mullo_epi16(below, _mm_set1_epi16(static_cast<short>(down)))),
                       8);
    const Lanes weights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - across)),
                                             _mm_set1_epi16(static_cast<short>(across)));
    return _mm_mullo_epi16(columns, weights);
}

Lanes Filtered(Lanes row, Lanes below, std::uint32_t across, std::uint32_t down) {
    const Lanes weighted = Weighed(row, below, across, down);
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
}
#endif

std::uint32_t Sample(const Triangle& triangle, std::int64_t s, std::int64_t t) {
    const Bitmap& texture = *triangle.texture;
    const auto texel = [&](std::int64_t x, std::int64_t y) {
        x = std::clamp<std::int64_t>(x, 0, texture.width - 1);
        y = std::clamp<std::int64_t>(y, 0, texture.height - 1);
        return texture.pixels[static_cast<std::size_t>(y) * texture.width + static_cast<std::size_t>(x)];
    };
    const std::int64_t x = s >> FractionBits;
    const std::int64_t y = t >> FractionBits;
    if (!triangle.filtered) return texel(x, y);
    const std::uint32_t across = Weight(s);
    const std::uint32_t down = Weight(t);
#if defined(__SSE2__)
    const auto pair = [&](std::int64_t row) {
        return _mm_unpacklo_epi8(
            _mm_set_epi32(0, 0, static_cast<int>(texel(x + 1, row)), static_cast<int>(texel(x, row))),
            _mm_setzero_si128());
    };
    return Narrowed(Filtered(pair(y), pair(y + 1), across, down));
#else
    return Between(Between(texel(x, y), texel(x, y + 1), down), Between(texel(x + 1, y), texel(x + 1, y + 1), down),
                   across);
#endif
}

/// The colour interpolated at a pixel.
std::uint32_t ColourAt(const Triangle& triangle, std::int64_t x, std::int64_t y) {
    std::uint32_t colour = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const std::int64_t value = triangle.channels[channel].At(x, y) >> FractionBits;
        colour |= static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 255)) << (8 * channel);
    }
    return colour;
}

void Put(std::uint32_t& pixel, std::uint32_t colour, bool blend) {
    pixel = blend ? Over(colour, pixel) : colour;
}

/// One row's pixels from `first` up to `end`, of a textured triangle.
void PaintTextured(const Triangle& triangle, std::uint32_t* row, std::int64_t y, std::int64_t first, std::int64_t end) {
    const bool blend = triangle.blend;
    const bool white = triangle.plain && triangle.colour == 0xFFFFFFFF;
    const std::uint32_t colour = triangle.colour;
    const auto tint = [&](std::uint32_t texel, std::int64_t x) {
        if (white) return texel;
        return Tinted(texel, triangle.plain ? colour : ColourAt(triangle, x, y));
    };

    // A texel on each pixel, along the row, all inside the texture: its row of texels read straight.
    const Bitmap& texture = *triangle.texture;
    const std::int64_t s = triangle.s.At(first, y);
    const std::int64_t t = triangle.t.At(first, y);
    const bool straight = !triangle.filtered && triangle.s.perX == std::int64_t{1} << FractionBits &&
                          triangle.t.perX == 0 && (s >> FractionBits) >= 0 &&
                          (s >> FractionBits) + (end - first) <= texture.width && (t >> FractionBits) >= 0 &&
                          (t >> FractionBits) < texture.height;
    if (straight) {
        const std::uint32_t* texels = &texture.pixels[static_cast<std::size_t>(t >> FractionBits) * texture.width +
                                                      static_cast<std::size_t>(s >> FractionBits)] -
                                      first;
        if (white && !blend) {
            std::memcpy(row + first, texels + first, static_cast<std::size_t>(end - first) * sizeof(std::uint32_t));
            return;
        }
        std::int64_t x = first;
#if defined(__SSE2__)
        if (triangle.plain && blend) {
            // Four pixels at a time, two in each half.
            const __m128i zero = _mm_setzero_si128();
            const Lanes tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
            for (; x + 4 <= end; x += 4) {
                const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
                const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                Lanes low = _mm_unpacklo_epi8(over, zero);
                Lanes high = _mm_unpackhi_epi8(over, zero);
                if (!white) {
                    low = Times(low, tint);
                    high = Times(high, tint);
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                                 _mm_packus_epi16(Over(low, _mm_unpacklo_epi8(under, zero)),
                                                  Over(high, _mm_unpackhi_epi8(under, zero))));
            }
        }
#endif
        for (; x < end; ++x) Put(row[x], tint(texels[x], x), blend);
        return;
    }
    std::int64_t sHere = s;
    std::int64_t tHere = t;
    std::int64_t x = first;
#if defined(__SSE2__)
    // Where every texel that the span samples lies inside the texture, none need be held to its edge: the ends of the
    // span sample farthest apart.
    const auto inside = [&](std::int64_t from, std::int64_t to, int size) {
        return std::min(from, to) >> FractionBits >= 0 && (std::max(from, to) >> FractionBits) + 1 < size;
    };
    const std::int64_t last = end - 1 - first;
    if (triangle.filtered && inside(s, s + triangle.s.perX * last, texture.width) &&
        inside(t, t + triangle.t.perX * last, texture.height)) {
        const __m128i zero = _mm_setzero_si128();
        const auto width = static_cast<std::size_t>(texture.width);
        const std::uint32_t* texels = texture.pixels.data();
        const auto weighed = [&](std::int64_t sAt, std::int64_t tAt) {
            const std::uint32_t* at = texels + static_cast<std::size_t>(tAt >> FractionBits) * width +
                                      static_cast<std::size_t>(sAt >> FractionBits);
            const Lanes pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
            const Lanes below = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + width)), zero);
            return Weighed(pair, below, Weight(sAt), Weight(tAt));
        };
        const auto sampled = [&](std::int64_t sAt, std::int64_t tAt) {
            const Lanes weighted = weighed(sAt, tAt);
            return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
        };
        if (triangle.plain) {
            // In lanes from the texels to the pixel, two pixels at a time, one in each half.
            const Lanes tint = _mm_unpacklo_epi64(Widen(colour), Widen(colour));
            const std::int64_t perS = triangle.s.perX;
            const std::int64_t perT = triangle.t.perX;
            for (; x + 2 <= end; x += 2, sHere += 2 * perS, tHere += 2 * perT) {
                const Lanes one = weighed(sHere, tHere);
                const Lanes two = weighed(sHere + perS, tHere + perT);
                Lanes over =
                    _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(one, two), _mm_unpackhi_epi64(one, two)), 8);
                if (!white) over = Times(over, tint);
                auto* at = reinterpret_cast<__m128i*>(row + x);
                if (blend) over = Over(over, _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero));
                _mm_storel_epi64(at, _mm_packus_epi16(over, over));
            }
            for (; x < end; ++x, sHere += perS, tHere += perT) {
                Lanes over = sampled(sHere, tHere);
                if (!white) over = Times(over, tint);
                row[x] = Narrowed(blend ? Over(over, Widen(row[x])) : over);
            }
        } else {
            for (; x < end; ++x, sHere += triangle.s.perX, tHere += triangle.t.perX) {
                Put(row[x], tint(Narrowed(sampled(sHere, tHere)), x), blend);
            }
        }
        return;
    }
#endif
    for (; x < end; ++x, sHere += triangle.s.perX, tHere += triangle.t.perX) {
        Put(row[x], tint(Sample(triangle, sHere, tHere), x), blend);
    }
}

/// Spans that one colour replaces.
struct FilledSpans {
    std::uint32_t colour;

    void operator()(std::uint32_t* row, std::int64_t, std::int64_t first, std::int64_t end) const {
        std::fill(row + first, row + end, colour);
    }
};

/// Spans that one see-through colour lies over.
struct CoveredSpans {
    std::uint32_t colour;

    void operator()(std::uint32_t* row, std::int64_t, std::int64_t first, std::int64_t end) const {
        std::int64_t x = first;
#if defined(__SSE2__)
        // Four pixels at a time.
        const Lanes rest = _mm_set1_epi16(static_cast<short>(255 - (colour >> 24)));
        const __m128i over = _mm_set1_epi32(static_cast<int>(colour));
        for (; x + 4 <= end; x += 4) {
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i zero = _mm_setzero_si128();
            const __m128i kept = _mm_packus_epi16(Times(_mm_unpacklo_epi8(under, zero), rest),
                                                  Times(_mm_unpackhi_epi8(under, zero), rest));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_adds_epu8(over, kept));
        }
#endif
        for (; x < end; ++x) row[x] = Over(colour, row[x]);
    }
};

#if defined(__SSE2__)
/// Each 32-bit lane times `factor`, keeping the lower 32 bits of each product.
__m128i TimesEach(__m128i lanes, std::uint32_t factor) {
    const __m128i by = _mm_set1_epi32(static_cast<int>(factor));
    const __m128i even = _mm_mul_epu32(lanes, by);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(lanes, 32), by);
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}
#endif

/// Spans whose colour changes from corner to corner, a step at a time along the row, which lands on each pixel's
/// value exactly.
class ShadedSpans {
public:
    explicit ShadedSpans(const Triangle& triangle, PixelBox clip) : triangle(triangle) {
#if defined(__SSE2__)
        // At a pixel whose centre lies inside, each channel is its corners' blend, off by the rounding of its
        // gradient: half a unit for each pixel from the origin, so less than 2^15 units in a target narrower and
        // lower than 2^15 pixels. Where the gradients were not held at their steepest, then, the channels lie in
        // 32-bit lanes, and summed in them with no regard to what overflows on the way, they come out exact.
        constexpr std::int64_t Room = std::int64_t{1} << 29;
        constexpr int Widest = 1 << 15;
        inLanes = clip.right <= Widest && clip.bottom <= Widest &&
                  std::ranges::all_of(triangle.channels, [](const Gradient& channel) {
                      return std::abs(channel.perX) < Room && std::abs(channel.perY) < Room;
                  });
        const auto lanes = [&](auto part) {
            const auto lane = [&](int channel) {
                return static_cast<int>(static_cast<std::uint32_t>(part(triangle.channels[channel])));
            };
            return _mm_set_epi32(lane(3), lane(2), lane(1), lane(0));
        };
        origin = lanes([](const Gradient& channel) { return channel.origin; });
        perX = lanes([](const Gradient& channel) { return channel.perX; });
        perY = lanes([](const Gradient& channel) { return channel.perY; });
#else
        (void)clip;
#endif
    }

    void operator()(std::uint32_t* row, std::int64_t y, std::int64_t first, std::int64_t end) const {
        const bool blend = triangle.blend;
        std::int64_t x = first;
#if defined(__SSE2__)
        if (inLanes) {
            __m128i levels = _mm_add_epi32(_mm_add_epi32(origin, TimesEach(perY, static_cast<std::uint32_t>(y))),
                                           TimesEach(perX, static_cast<std::uint32_t>(first)));
            const auto colourOf = [](__m128i each) {
                // Each level held from 0 to 255 as the two packs saturate.
                const __m128i whole = _mm_packs_epi32(_mm_srai_epi32(each, FractionBits), each);
                return _mm_unpacklo_epi8(_mm_packus_epi16(whole, whole), _mm_setzero_si128());
            };
            if (blend) {
                for (; x < end; ++x, levels = _mm_add_epi32(levels, perX)) {
                    row[x] = Narrowed(Over(colourOf(levels), Widen(row[x])));
                }
            } else {
                for (; x < end; ++x, levels = _mm_add_epi32(levels, perX)) row[x] = Narrowed(colourOf(levels));
            }
            return;
        }
#endif
        std::array<std::int64_t, 4> value{};
        for (int channel = 0; channel < 4; ++channel) value[channel] = triangle.channels[channel].At(first, y);
        for (; x < end; ++x) {
            std::uint32_t colour = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::int64_t level = std::clamp<std::int64_t>(value[channel] >> FractionBits, 0, 255);
                colour |= static_cast<std::uint32_t>(level) << (8 * channel);
                value[channel] += triangle.channels[channel].perX;
            }
            Put(row[x], colour, blend);
        }
    }

private:
    const Triangle& triangle;
#if defined(__SSE2__)
    bool inLanes = false;
    __m128i origin;
    __m128i perX;
    __m128i perY;
#endif
};

/// Spans of a textured triangle.
struct TexturedSpans {
    const Triangle& triangle;

    void operator()(std::uint32_t* row, std::int64_t y, std::int64_t first, std::int64_t end) const {
        PaintTextured(triangle, row, y, first, end);
    }
};

/// The pixels of a row from `first` up to `end` that no cover holds, given to `spans` a run at a time.
template <typename Spans>
void PaintUncovered(std::uint32_t* row, int y, std::int64_t first, std::int64_t end,
                    std::span<const Cover* const> covers, const Spans& spans) {
    while (first < end) {
        // Past the cover that holds the first pixel left, else up to the nearest one that begins after it.
        std::int64_t next = end;
        bool covered = false;
        for (const Cover* cover : covers) {
            const auto [from, to] = cover->Row(y);
            if (from >= to) continue;
            if (from <= first && first < to) {
                first = to;
                covered = true;
                break;
            }
            if (from > first) next = std::min<std::int64_t>(next, from);
        }
        if (covered) continue;
        spans(row, y, first, next);
        first = next;
    }
}

/// Each row of the triangle with corners `at` within `clip`, from `top` up to `bottom`, narrowed to the pixels
/// inside and given to `spans` where any are, less those of `covers`.
template <typename Spans>
void PaintRows(const PixelRows& target, PixelBox clip, const std::array<std::array<std::int64_t, 2>, 3>& at, int top,
               int bottom, std::span<const Cover* const> covers, const Spans& spans) {
    const std::array edges{Edge(at[0], at[1]), Edge(at[1], at[2]), Edge(at[2], at[0])};
    // An edge across the rows bounds only the row it may pass through at the top or the bottom.
    for (const Edge& edge : edges) {
        if (edge.dy != 0) continue;
        while (top < bottom && !Edge::Walk(edge, top).Holds()) ++top;
        while (top < bottom && !Edge::Walk(edge, bottom - 1).Holds()) --bottom;
    }
    if (top >= bottom) return;
    // One or two edges on each side: where there is one, it is walked twice, which narrows the row no further.
    std::array<Edge::Walk, 2> left;
    std::array<Edge::Walk, 2> right;
    int lefts = 0;
    int rights = 0;
    for (const Edge& edge : edges) {
        const Edge::Walk walk(edge, top);
        if (walk.Across()) continue;
        if (walk.OnLeft()) {
            left[lefts++] = walk;
        } else {
            right[rights++] = walk;
        }
    }
    if (lefts == 1) left[1] = left[0];
    if (rights == 1) right[1] = right[0];
    for (int y = top; y < bottom; ++y) {
        const std::int64_t first = std::max({std::int64_t{clip.left}, left[0].FirstRight(), left[1].FirstRight()});
        const std::int64_t end = std::min({std::int64_t{clip.right}, right[0].EndLeft(), right[1].EndLeft()});
        for (Edge::Walk& walk : left) walk.NextRow();
        for (Edge::Walk& walk : right) walk.NextRow();
        if (first >= end) continue;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        if (covers.empty()) {
            spans(row, y, first, end);
        } else {
            PaintUncovered(row, y, first, end, covers, spans);
        }
    }
}

/// The gradient of a value given at three corners, in pixels.
Gradient GradientOf(std::array<double, 3> value, const std::array<std::array<double, 2>, 3>& at, double doubleArea) {
    const double du1 = value[1] - value[0];
    const double du2 = value[2] - value[0];
    const double x1 = at[1][0] - at[0][0];
    const double y1 = at[1][1] - at[0][1];
    const double x2 = at[2][0] - at[0][0];
    const double y2 = at[2][1] - at[0][1];
    const double perX = std::clamp((du1 * y2 - du2 * y1) / doubleArea, -Steepest, Steepest);
    const double perY = std::clamp((du2 * x1 - du1 * x2) / doubleArea, -Steepest, Steepest);
    const double origin = value[0] + perX * (0.5 - at[0][0]) + perY * (0.5 - at[0][1]);
    return {Rounded(origin * Unit), Rounded(perX * Unit), Rounded(perY * Unit)};
}

/// A triangle's corners in 256ths of a pixel, the first two taking turns where it would be drawn the other way
/// round, so that it turns clockwise on the screen, and twice its area.
struct Placed {
    std::array<std::array<std::int64_t, 2>, 3> at;
    std::array<const Vertex*, 3> corner;
    std::int64_t doubleArea;
};

std::optional<Placed> Place(std::array<const Vertex*, 3> corner) {
    const auto place = [](const Vertex& vertex) {
        const auto snapped = [](float value) {
            return Rounded(static_cast<double>(std::clamp(value, -Farthest, Farthest)) * Subpixels);
        };
        return std::array{snapped(vertex.position.x), snapped(vertex.position.y)};
    };
    Placed placed{{place(*corner[0]), place(*corner[1]), place(*corner[2])}, corner, 0};
    auto& at = placed.at;
    placed.doubleArea = (at[1][0] - at[0][0]) * (at[2][1] - at[0][1]) - (at[1][1] - at[0][1]) * (at[2][0] - at[0][0]);
    if (placed.doubleArea == 0) return std::nullopt;
    if (placed.doubleArea < 0) {
        std::swap(at[1], at[2]);
        std::swap(placed.corner[1], placed.corner[2]);
        placed.doubleArea = -placed.doubleArea;
    }
    return placed;
}

/// The rows from the first whose centre lies below the triangle's top to the first below its bottom, within `clip`.
std::array<int, 2> RowsOf(const Placed& placed, PixelBox clip) {
    const auto& at = placed.at;
    const std::int64_t least = std::min({at[0][1], at[1][1], at[2][1]});
    const std::int64_t most = std::max({at[0][1], at[1][1], at[2][1]});
    return {static_cast<int>(std::max<std::int64_t>(clip.top, -FloorDivide(Subpixels / 2 - least, Subpixels))),
            static_cast<int>(std::min<std::int64_t>(clip.bottom, FloorDivide(most - Subpixels / 2, Subpixels) + 1))};
}

/// The columns from the first whose centre lies right of the triangle's leftmost corner to the last before its
/// rightmost, both within.
std::array<std::int64_t, 2> ColumnsOf(const Placed& placed) {
    const auto& at = placed.at;
    const std::int64_t leftmost = std::min({at[0][0], at[1][0], at[2][0]});
    const std::int64_t rightmost = std::max({at[0][0], at[1][0], at[2][0]});
    return {-FloorDivide(Subpixels / 2 - leftmost, Subpixels), FloorDivide(rightmost - Subpixels / 2, Subpixels)};
}

/// How the triangle's pixels are made: what it samples where, and its colour.
Triangle Shading(const Placed& placed, const Bitmap* texture, bool filtered, bool blend) {
    const auto& corner = placed.corner;
    const std::uint32_t colour = Packed(*corner[0]);
    Triangle triangle{.texture = texture,
                      .filtered = filtered,
                      .blend = blend,
                      .plain = Packed(*corner[1]) == colour && Packed(*corner[2]) == colour,
                      .colour = colour,
                      .s = {},
                      .t = {},
                      .channels = {}};

    std::array<std::array<double, 2>, 3> inPixels{};
    for (int i = 0; i < 3; ++i) {
        inPixels[i] = {static_cast<double>(placed.at[i][0]) / Subpixels,
                       static_cast<double>(placed.at[i][1]) / Subpixels};
    }
    const double area = static_cast<double>(placed.doubleArea) / (Subpixels * Subpixels);
    if (texture) {
        const double half = filtered ? 0.5 : 0;
        const auto along = [&](auto uv, int size) {
            return std::array{uv(*corner[0]) * size - half, uv(*corner[1]) * size - half, uv(*corner[2]) * size - half};
        };
        triangle.s = GradientOf(along([](const Vertex& v) { return double{v.uv.x}; }, texture->width), inPixels, area);
        triangle.t = GradientOf(along([](const Vertex& v) { return double{v.uv.y}; }, texture->height), inPixels, area);
    }
    if (!triangle.plain) {
        for (int channel = 0; channel < 4; ++channel) {
            const auto value = [&](int i) { return Packed(*corner[i]) >> (8 * channel) & 0xFF; };
            // A channel alike at every corner is that value everywhere, as its gradient would come out.
            triangle.channels[channel] =
                value(0) == value(1) && value(0) == value(2)
                    ? Gradient{std::int64_t{value(0)} << FractionBits, 0, 0}
                    : GradientOf({double(value(0)), double(value(1)), double(value(2))}, inPixels, area);
        }
    }
    return triangle;
}

bool Overlaps(const PixelBox& box, std::int64_t left, std::int64_t right, int top, int bottom) {
    return box.left <= right && box.right > left && box.top < bottom && box.bottom > top;
}

void DrawTriangle(const PixelRows& target, PixelBox clip, const Bitmap* texture, bool filtered, bool blend,
                  std::array<const Vertex*, 3> corner, std::span<const Cover* const> covers) {
    const std::optional<Placed> placed = Place(corner);
    if (!placed) return;
    const auto [firstRow, endRow] = RowsOf(*placed, clip);
    // A triangle that reaches no row of the clip paints nothing there, nor does one wholly left or right of it.
    if (firstRow >= endRow) return;
    const auto [firstColumn, lastColumn] = ColumnsOf(*placed);
    if (firstColumn >= clip.right || lastColumn < clip.left) return;

    // Only the few covers that reach it are looked at in each row.
    constexpr std::size_t MostCovers = 8;
    std::array<const Cover*, MostCovers> reaching{};
    std::size_t reached = 0;
    for (const Cover* cover : covers) {
        if (reached < MostCovers && Overlaps(cover->Bounds(), firstColumn, lastColumn, firstRow, endRow)) {
            reaching[reached++] = cover;
        }
    }
    const std::span<const Cover* const> hiding(reaching.data(), reached);

    const Triangle triangle = Shading(*placed, texture, filtered, blend);
    const auto& at = placed->at;
    if (texture) {
        PaintRows(target, clip, at, firstRow, endRow, hiding, TexturedSpans{triangle});
    } else if (!triangle.plain) {
        PaintRows(target, clip, at, firstRow, endRow, hiding, ShadedSpans(triangle, clip));
    } else if (!blend || triangle.colour >> 24 == 0xFF) {
        PaintRows(target, clip, at, firstRow, endRow, hiding, FilledSpans{triangle.colour});
    } else {
        PaintRows(target, clip, at, firstRow, endRow, hiding, CoveredSpans{triangle.colour});
    }
}

/// The pixels (x, y) where `perX * x + perY * y + atOrigin` is not below naught.
struct HalfPlane {
    std::int64_t perX;
    std::int64_t perY;
    std::int64_t atOrigin;
};

/// Where every texel that a pixel samples lies in the interior: a bound on each side of the texel it samples first,
/// and one on each of its corners' cuts, on the sums and differences of the two coordinates, as `s` and `t` give
/// them in their units. Where filtered, the texel right of it and those below count too; beyond the picture's edges,
/// its edge's texels, which each bound allows for as it would hold there only the more.
struct Planes {
    std::array<HalfPlane, 8> each;
    int count = 0;

    std::span<const HalfPlane> All() const { return {each.data(), static_cast<std::size_t>(count)}; }
};

Planes InteriorPlanes(const Gradient& s, const Gradient& t, const Bitmap& texture, const Interior& interior,
                      bool filtered) {
    constexpr std::int64_t U = std::int64_t{1} << FractionBits;
    const std::int64_t reach = filtered ? 1 : 0;
    const auto& [left, top, right, bottom] = interior.box;
    Planes planes;
    // `sign` of s, and of t, less `least` in their units, not below naught.
    const auto add = [&](int signS, int signT, std::int64_t least) {
        planes.each[planes.count++] = {signS * s.perX + signT * t.perX, signS * s.perY + signT * t.perY,
                                       signS * s.origin + signT * t.origin - least};
    };
    // From its first texel `lowest` to its last one `highest`, along one axis.
    const auto between = [&](int signS, int signT, std::int64_t lowest, std::int64_t highest) {
        add(signS, signT, lowest * U);
        add(-signS, -signT, 1 - (highest + 1) * U);
    };
    // The first texel sampled may lie half a texel beyond an edge that the interior reaches, which takes its edge's.
    between(1, 0, left == 0 ? -1 : left, right == texture.width ? texture.width - 1 : right - 1 - reach);
    between(0, 1, top == 0 ? -1 : top, bottom == texture.height ? texture.height - 1 : bottom - 1 - reach);
    // floor(a) + floor(b) is at least floor(a + b) - 1, and floor(a) - floor(b) at least floor(a - b).
    const auto& cuts = interior.cuts;
    if (cuts[0] > 0) add(1, 1, (cuts[0] + left + top + 1) * U);
    if (cuts[1] > 0) add(-1, 1, (cuts[1] + top - right + 1 + reach) * U);
    if (cuts[2] > 0) add(1, -1, (cuts[2] + left - bottom + 1 + reach) * U);
    if (cuts[3] > 0) add(-1, -1, 1 - (right + bottom - 2 - 2 * reach - cuts[3] + 1) * U);
    return planes;
}

PixelBox Within(const PixelRows& target, PixelBox box) {
    return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, target.width),
            std::min(box.bottom, target.height)};
}

}  // namespace

namespace Raster {

std::optional<Interior> OpaqueInterior(const Bitmap& picture) {
    const auto opaque = [&](int x, int y) {
        return picture.pixels[static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)] >> 24 == 0xFF;
    };
    Interior interior{{picture.width, picture.height, 0, 0}, {}};
    PixelBox& box = interior.box;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!opaque(x, y)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    if (box.left >= box.right) return std::nullopt;
    // Each texel within that is not opaque is cut off with the corner nearest to it.
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (opaque(x, y)) continue;
            const std::array steps{(x - box.left) + (y - box.top), (box.right - 1 - x) + (y - box.top),
                                   (x - box.left) + (box.bottom - 1 - y), (box.right - 1 - x) + (box.bottom - 1 - y)};
            const auto nearest = std::ranges::min_element(steps) - steps.begin();
            interior.cuts[nearest] = std::max(interior.cuts[nearest], steps[nearest] + 1);
        }
    }
    return interior;
}

void Cover::Set(PixelBox clip, const Bitmap* texture, const Interior* interior, bool filtered,
                std::span<const Vertex> vertices, std::span<const int> indices) {
    bounds = {};
    rows.clear();
    if (texture && (!interior || texture->width <= 0 || texture->height <= 0)) return;
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    for (const int index : indices) {
        if (vertices[index].a != 0xFF) return;
    }
    // Gradients steeper than a million texels a pixel, or corners that far off, come only from a quad seen edge on.
    constexpr std::int64_t Steep = std::int64_t{1} << (20 + FractionBits);
    constexpr std::int64_t Far = std::int64_t{1} << (36 + FractionBits);
    const auto tame = [&](const Gradient& gradient) {
        return std::abs(gradient.perX) < Steep && std::abs(gradient.perY) < Steep && std::abs(gradient.origin) < Far;
    };
    // Room for the rows of the triangles within the clip.
    std::array<std::optional<Placed>, 2> triangles;
    int least = clip.bottom;
    int most = clip.top;
    for (std::size_t i = 0; i + 2 < indices.size() && i / 3 < triangles.size(); i += 3) {
        std::optional<Placed>& placed = triangles[i / 3];
        placed = Place({&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]});
        if (!placed) continue;
        const auto [top, bottom] = RowsOf(*placed, clip);
        least = std::min(least, top);
        most = std::max(most, bottom);
    }
    if (least >= most) return;
    clip.top = least;
    clip.bottom = most;
    rows.assign(static_cast<std::size_t>(clip.bottom - clip.top), {0, 0});
    for (const std::optional<Placed>& placed : triangles) {
        if (!placed) continue;
        auto [top, bottom] = RowsOf(*placed, clip);
        if (top >= bottom) continue;
        Planes planes;
        if (texture) {
            const Triangle triangle = Shading(*placed, texture, filtered, false);
            if (!tame(triangle.s) || !tame(triangle.t)) continue;
            planes = InteriorPlanes(triangle.s, triangle.t, *texture, *interior, filtered);
        }
        // The triangle's own edges, as it is painted, and the planes: those across the rows bound them only.
        const std::array edges{Edge(placed->at[0], placed->at[1]), Edge(placed->at[1], placed->at[2]),
                               Edge(placed->at[2], placed->at[0])};
        for (const Edge& edge : edges) {
            if (edge.dy != 0) continue;
            while (top < bottom && !Edge::Walk(edge, top).Holds()) ++top;
            while (top < bottom && !Edge::Walk(edge, bottom - 1).Holds()) --bottom;
        }
        for (const HalfPlane& plane : planes.All()) {
            if (plane.perX != 0) continue;
            if (plane.perY > 0)
                top = static_cast<int>(std::max<std::int64_t>(top, -FloorDivide(plane.atOrigin, plane.perY)));
            if (plane.perY < 0) {
                bottom = static_cast<int>(std::min<std::int64_t>(bottom, FloorDivide(plane.atOrigin, -plane.perY) + 1));
            }
            if (plane.perY == 0 && plane.atOrigin < 0) bottom = top;
        }
        if (top >= bottom) continue;
        std::array<Edge::Walk, edges.size() + Planes().each.size()> left;
        std::array<Edge::Walk, left.size()> right;
        std::size_t lefts = 0;
        std::size_t rights = 0;
        const auto side = [&](const Edge::Walk& walk) {
            if (walk.Across()) return;
            if (walk.OnLeft()) {
                left[lefts++] = walk;
            } else {
                right[rights++] = walk;
            }
        };
        for (const Edge& edge : edges) side(Edge::Walk(edge, top));
        for (const HalfPlane& plane : planes.All()) {
            side(Edge::Walk(plane.atOrigin + plane.perY * top, plane.perX, plane.perY));
        }
        for (int y = top; y < bottom; ++y) {
            std::int64_t first = clip.left;
            std::int64_t end = clip.right;
            for (Edge::Walk& walk : std::span(left).first(lefts)) {
                first = std::max(first, walk.FirstRight());
                walk.NextRow();
            }
            for (Edge::Walk& walk : std::span(right).first(rights)) {
                end = std::min(end, walk.EndLeft());
                walk.NextRow();
            }
            if (first >= end) continue;
            // The quad's other triangle covers its part of the row: where the two meet, the row is covered from one
            // end to the other, else only the wider part is kept, which leaves the rest to be painted as it would.
            auto& [from, to] = rows[static_cast<std::size_t>(y - clip.top)];
            if (from >= to || (to - from < end - first && (first > to || end < from))) {
                from = static_cast<int>(first);
                to = static_cast<int>(end);
            } else if (first <= to && end >= from) {
                from = std::min(from, static_cast<int>(first));
                to = std::max(to, static_cast<int>(end));
            }
        }
    }
    // Only the rows covered.
    const auto covered = [](const std::array<int, 2>& row) { return row[0] < row[1]; };
    const auto firstRow = std::ranges::find_if(rows, covered);
    if (firstRow == rows.end()) {
        rows.clear();
        return;
    }
    const auto lastRow = std::find_if(rows.rbegin(), rows.rend(), covered).base();
    bounds = {clip.right, clip.top + static_cast<int>(firstRow - rows.begin()), clip.left,
              clip.top + static_cast<int>(lastRow - rows.begin())};
    rows.erase(lastRow, rows.end());
    rows.erase(rows.begin(), firstRow);
    for (const auto& [from, to] : rows) {
        if (from >= to) continue;
        bounds.left = std::min(bounds.left, from);
        bounds.right = std::max(bounds.right, to);
    }
}

void Fill(const PixelRows& target, PixelBox area, std::uint32_t colour) {
    area = Within(target, area);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        std::fill(row + area.left, row + area.right, colour);
    }
}

void DrawTriangles(const PixelRows& target, PixelBox clip, const Bitmap* texture, bool filtered, bool blend,
                   std::span<const Vertex> vertices, std::span<const int> indices,
                   std::span<const Cover* const> covers) {
    clip = Within(target, clip);
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    if (texture && (texture->width <= 0 || texture->height <= 0)) return;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        DrawTriangle(target, clip, texture, filtered, blend,
                     {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]}, covers);
    }
}

}  // namespace Raster

}  // namespace Platform
