/*
 * Paints quads in software into a 96 by 96 picture and checks the pixels in three ways: against
 * the graphics driver within a small tolerance, against a second painting of the same scene
 * exactly, and against values worked out by hand. Scenes are built first, by fixed rules or from a
 * fixed seed, then painted over opaque black from the bottom up, each quad as two triangles. The
 * tests on covers build a stack of layers, work out what each layer can hide, and paint it with
 * and without those covers. Positions here count from the upper left corner, unlike those of a
 * draw list.
 */
#include "platform/host/raster.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "platform/host/screenshot.h"

namespace {

// Serves as the width, the height and the row length of each target, so a pixel lies at y * Size +
// x and a target must hold Size * Size of them.
constexpr int Size = 96;

// Corners run upper left, upper right, lower right, lower left before any turn; the triangle order
// 0, 1, 2, 0, 2, 3 relies on it. The texture is borrowed and must outlive the quad; null means a
// plain one.
struct Quad {
    std::array<Vertex, 4> corners;
    const Texture* texture = nullptr;
};

/// A quad turned by `degrees` about its centre, in pixels from the upper left corner, its colour the same at each
/// corner unless `corners` are given.
Quad Turned(Vec2 centre, Vec2 size, float degrees, std::array<std::uint32_t, 4> argb,
            const Texture* texture = nullptr) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    // As y grows downwards, a positive angle turns clockwise on the screen: at 90 degrees the
    // upper edge points down.
    const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * size.x;
    const Vec2 down = Vec2(-std::sin(turn), std::cos(turn)) * size.y;
    Quad quad{{}, texture};
    const std::array<Vec2, 4> at{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Taking off a half puts the centre in the middle: centre 48, 48 and size 96 by 96 give
        // corner 0 at 0, 0 and corner 2 at 96, 96.
        const Vec2 position = centre + across * (at[i].x - 0.5F) + down * (at[i].y - 0.5F);
        // The cast keeps the low eight bits, so 0xC0A07020 gives red 0xA0, green 0x70, blue 0x20
        // and alpha 0xC0.
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb[i] >> shift); };
        quad.corners[i] = {position, at[i], byte(16), byte(8), byte(0), byte(24)};
    }
    return quad;
}

/// Premultiplied: a grain of colours and alphas, with a clear rim.
const Texture& Grain() {
    // Built once and kept for the whole run, so the pointers that scenes take to it stay valid.
    static const Texture texture(24, 24, [] {
        Bitmap bitmap{24, 24};
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool rim = x < 2 || y < 2 || x > 21 || y > 21;
                // Alpha within the rim runs from 120 to 255. Each channel is a share of it of at
                // most 15/15, so none exceeds it, as premultiplied colours require. At x = 2, y =
                // 2 alpha is 216, and red is 216 * 14 / 15 = 201.
                const std::uint32_t a = rim ? 0 : 120 + (x * 37 + y * 11) % 136;
                const std::uint32_t r = a * ((x * 7) % 16) / 15;
                const std::uint32_t g = a * ((y * 5) % 16) / 15;
                const std::uint32_t b = a * ((x + y) % 16) / 15;
                bitmap.pixels.push_back(a << 24 | r << 16 | g << 8 | b);
            }
        }
        return bitmap;
    });
    return texture;
}

/// Quads of every kind the game draws: plain, shaded from corner to corner, see-through, textured and tinted, turned
/// and stretched.
std::vector<Quad> Scene() {
    constexpr std::uint32_t Opaque = 0xFF203040;
    return {
        Turned({48, 48}, {96, 96}, 0, {Opaque, Opaque, Opaque, Opaque}),
        Turned({40, 30}, {50, 34}, 17, {0x80400000, 0x80004000, 0xC0000060, 0x40202020}),
        Turned({50, 52}, {56, 60}, -28, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, &Grain()),
        Turned({60, 60}, {30, 44}, 61, {0xC0A07020, 0xC0A07020, 0xC0A07020, 0xC0A07020}, &Grain()),
        Turned({30, 70}, {40, 12.5F}, 8, {0x60606060, 0x60606060, 0x60606060, 0x60606060}),
    };
}

/// Drawn here, within `clip`, over what `target` holds.
void Paint(const std::vector<Quad>& quads, std::vector<std::uint32_t>& target, PixelBox clip) {
    const PixelRows rows{target.data(), Size, Size, Size};
    constexpr std::array<int, 6> Order{0, 1, 2, 0, 2, 3};
    for (const Quad& quad : quads) {
        // Held in a local so that the pointer passed on stays valid through the call. A plain quad
        // passes null, not the empty bitmap.
        const Bitmap painted = quad.texture ? quad.texture->Paint() : Bitmap{};
        Raster::DrawTriangles(rows, clip, quad.texture ? &painted : nullptr, true, true, quad.corners, Order);
    }
}

std::vector<std::uint32_t> PaintedWhole(const std::vector<Quad>& quads) {
    std::vector<std::uint32_t> target(Size * Size, 0xFF000000);
    Paint(quads, target, {0, 0, Size, Size});
    return target;
}

// The largest gap in any one colour channel; alpha is not compared. 0xFF102030 and 0xFF12202F
// differ by 2. The casts to int come before the subtraction, which would otherwise wrap around
// when the second is larger.
int Difference(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16}) {
        most =
            std::max(most, std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)));
    }
    return most;
}

TEST(RasterTest, PaintsWhatTheGraphicsDriverDraws) {
    DrawList list;
    for (const Quad& quad : Scene()) {
        // The third value is the index of the batch's first quad, so the batch must be added
        // before its own vertices are.
        list.batches.push_back({quad.texture, {{}, {Size, Size}}, static_cast<int>(list.vertices.size() / 4), 1});
        for (Vertex corner : quad.corners) {
            corner.position.y = Size - corner.position.y;  // The list counts from the lower left corner.
            list.vertices.push_back(corner);
        }
    }
    OffscreenRenderer driver;
    const Bitmap drawn = driver.Draw(list, {Size, Size});
    const std::vector<std::uint32_t> painted = PaintedWhole(Scene());
    int most = 0;
    int offByMore = 0;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const int difference = Difference(painted[i], drawn.pixels[i]);
        most = std::max(most, difference);
        offByMore += difference > 2 ? 1 : 0;
    }
    // Only rounding apart: the same pixels are covered, and sampled and blended alike.
    EXPECT_LE(most, 3);
    // At most 92 of the 9216 pixels may differ by more than 2.
    EXPECT_LE(offByMore, Size * Size / 100) << most;
}

TEST(RasterTest, APartPaintedAgainWithinAClipIsAsThePictureWasPaintedWhole) {
    const std::vector<std::uint32_t> whole = PaintedWhole(Scene());
    // An ordinary box, then a single row, a single column and a box off the middle. Right and
    // bottom are exclusive.
    for (const PixelBox clip :
         {PixelBox{17, 9, 53, 71}, PixelBox{0, 40, 96, 41}, PixelBox{61, 0, 62, 96}, PixelBox{33, 33, 80, 95}}) {
        // Starting from the finished picture shows a stray write too: a see-through quad blended a
        // second time outside the clip would change pixels there.
        std::vector<std::uint32_t> again = whole;
        Raster::Fill({again.data(), Size, Size, Size}, clip, 0xFF000000);
        Paint(Scene(), again, clip);
        EXPECT_EQ(again, whole) << clip.left << "," << clip.top;
    }
}

// Each quad adds 64 to a channel at about half alpha. Over black that gives 64 once, but about 96
// where two quads both paint a pixel, and a pixel that neither paints stays black. One colour
// throughout therefore proves that there are no gaps and no overlaps.
TEST(RasterTest, QuadsThatShareEdgesPaintEachPixelOnce) {
    // A grid of see-through quads, half of whose shared corners lie on pixels' centres, so that edges across and
    // along the rows, and the diagonal between each quad's triangles, pass through centres; the others lie off them.
    constexpr int Cells = 6;
    constexpr float Cell = 13;
    // Depends on column and row alone, so neighbouring quads get exactly the same position for a
    // corner they share.
    const auto corner = [](int column, int row) {
        const auto at = [](int line) { return 8 + line * Cell; };
        // The outer corners stay on the lines, which makes the grid's border straight, from 8 to 8
        // + 6 * 13 = 86.
        if (column == 0 || row == 0 || column == Cells || row == Cells) return Vec2(at(column), at(row));
        // Corner 1, 1 lands on 21.5, 21.5 and corner 2, 2 on 34.5, 34.5, so the diagonal between
        // them runs through a pixel centre in each row.
        if ((column + row) % 2 == 0) return Vec2(at(column) + 0.5F, at(row) + 0.5F);
        // Shifts by -2.5 up to just under 2.5, the same in each run. Column 1, row 2 has seed 15
        // across, whose remainder is 57, so it moves by about 0.44 to 21.44.
        const auto jitter = [](int seed) { return static_cast<float>((seed * 7919) % 97) / 97 * 5 - 2.5F; };
        return Vec2(at(column) + jitter(column * 13 + row), at(row) + jitter(row * 17 + column + 5));
    };
    std::vector<Quad> grid;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            Quad quad;
            const std::array<Vec2, 4> at{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                         corner(column, row + 1)};
            for (std::size_t i = 0; i < 4; ++i) quad.corners[i] = {at[i], {}, 64, 64, 64, 128};
            grid.push_back(quad);
        }
    }
    const std::vector<std::uint32_t> painted = PaintedWhole(grid);
    const std::uint32_t once = painted[Size / 2 * Size + Size / 2];
    // Without this, a grid that painted nothing would pass, being black all over.
    EXPECT_NE(once, 0xFF000000U);
    for (int y = 8; y < 86; ++y) {
        for (int x = 8; x < 86; ++x) ASSERT_EQ(painted[y * Size + x], once) << x << "," << y;
    }
    // Row 7 lies just above the grid and column 86 just right of it; neither may be touched.
    EXPECT_EQ(painted[7 * Size + 50], 0xFF000000U);
    EXPECT_EQ(painted[50 * Size + 86], 0xFF000000U);
}

/// A card's picture, premultiplied: an opaque body of grain within a rim whose corners are round and clear, and whose
/// edge fades over a texel.
Bitmap CardPicture(int width, int height, float radius, std::uint32_t seed) {
    Bitmap bitmap{width, height};
    std::minstd_rand grain(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 centre(x + 0.5F, y + 0.5F);
            // The nearest point of the rectangle inset by the radius; the distance to it rounds
            // the corners and leaves the sides straight. The radius may be at most half of either
            // side, as std::clamp needs its lower bound not to exceed its upper one.
            const Vec2 nearest(std::clamp(centre.x, radius, width - radius),
                               std::clamp(centre.y, radius, height - radius));
            const float inside = radius - (centre - nearest).Length();
            // In a 30 by 42 card of radius 6, texel 0, 20 lies 5.5 from the inset, so 0.5 inside,
            // and gets alpha 127; texel 1, 20 is 1.5 inside and opaque; texel 0, 0 is outside and
            // clear.
            const auto a = static_cast<std::uint32_t>(std::clamp(inside, 0.0F, 1.0F) * 255);
            const std::uint32_t level = grain() % 256;
            // The remainder is at most 255, so no channel exceeds alpha. Level 40 gives 40, 24 and
            // 8 at full alpha.
            const auto channel = [&](std::uint32_t of) { return a * ((level * of) % 256) / 255; };
            bitmap.pixels.push_back(a << 24 | channel(1) << 16 | channel(7) << 8 | channel(13));
        }
    }
    return bitmap;
}

TEST(RasterTest, FindsTheOpaqueInteriorOfAPicture) {
    const auto filled = [](int width, int height, std::uint32_t texel) {
        return Bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, texel)};
    };
    // An alpha one short of full is enough to leave no interior.
    EXPECT_FALSE(Raster::OpaqueInterior(filled(5, 4, 0xFE808080)));
    const auto opaque = Raster::OpaqueInterior(filled(5, 4, 0xFF808080));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(std::tie(opaque->box.left, opaque->box.top, opaque->box.right, opaque->box.bottom),
              std::tuple(0, 0, 5, 4));
    EXPECT_EQ(opaque->cuts, (std::array{0, 0, 0, 0}));

    const Bitmap card = CardPicture(30, 42, 6, 1);
    const auto interior = Raster::OpaqueInterior(card);
    ASSERT_TRUE(interior);
    // Every texel left in is opaque, and of the rim's rows and columns only the corners are cut.
    const auto& [left, top, right, bottom] = interior->box;
    // Only the outermost row and column on each side are faded, so the box starts at 1 and ends
    // one texel early.
    EXPECT_EQ(std::tie(left, top, right, bottom), std::tuple(1, 1, 29, 41));
    for (const int cut : interior->cuts) EXPECT_TRUE(cut > 0 && cut < 6) << cut;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Each cut counts steps along both axes from its corner: upper left, upper right,
            // lower left, lower right. With a cut of 3 at the upper left, texel 1, 1 is 0 steps
            // away and left out, while 2, 3 is 1 + 2 steps away and kept.
            const bool in = x - left + y - top >= interior->cuts[0] && right - 1 - x + y - top >= interior->cuts[1] &&
                            x - left + bottom - 1 - y >= interior->cuts[2] &&
                            right - 1 - x + bottom - 1 - y >= interior->cuts[3];
            if (in) ASSERT_EQ(card.pixels[y * 30 + x] >> 24, 0xFFU) << x << "," << y;
        }
    }
}

/// A stack of what a table shows, from the bottom up: cards upright and turned, tinted and faded, opaque plain quads
/// and soft shadows, each sampled filtered or not, within a clip of its own.
struct Stack {
    struct Layer {
        Quad quad;
        // Points into the `pictures` of the same stack, so that vector must not grow once layers
        // exist, and a copied stack would still point into the first.
        const Bitmap* picture = nullptr;
        bool filtered = true;
        PixelBox clip;
    };
    std::vector<Bitmap> pictures;
    std::vector<Layer> layers;
};

Stack RandomStack(std::uint32_t seed) {
    std::minstd_rand random(seed);
    const auto between = [&](float least, float most) {
        return least + (most - least) * static_cast<float>(random() % 10000) / 10000;
    };
    Stack stack;
    stack.pictures.reserve(3);
    stack.pictures.push_back(CardPicture(30, 42, 5, seed));
    stack.pictures.push_back(CardPicture(61, 85, 9.5F, seed + 1));
    stack.pictures.push_back(CardPicture(16, 16, 8, seed + 2));  // round, as a counter
    for (int i = 0; i < 24; ++i) {
        Stack::Layer layer;
        // Kind 0 is a plain opaque quad and 1 a shadow; 2 to 5 show a picture, of which 4 is
        // tinted and 5 faded.
        const int kind = static_cast<int>(random() % 6);
        const Vec2 centre(between(10, Size - 10), between(10, Size - 10));
        const float degrees = random() % 3 == 0 ? 0 : between(-180, 180);
        const auto grey = [&](std::uint32_t alpha) {
            // Stays below alpha, so the colour is validly premultiplied: level 90 gives red 90,
            // green 45 and blue 30.
            const auto level = static_cast<std::uint32_t>(between(0, static_cast<float>(alpha)));
            return alpha << 24 | level << 16 | level / 2 << 8 | level / 3;
        };
        if (kind == 0) {
            const std::uint32_t colour = grey(255);
            layer.quad = Turned(centre, {between(4, 40), between(4, 40)}, degrees, {colour, colour, colour, colour});
        } else if (kind == 1) {
            // A shadow's soft edge: black, fading towards one side.
            const std::uint32_t dark = static_cast<std::uint32_t>(between(40, 160)) << 24;
            layer.quad = Turned(centre, {between(20, 50), between(6, 20)}, degrees, {dark, dark, 0, 0});
        } else {
            layer.picture = &stack.pictures[random() % stack.pictures.size()];
            const float scale = random() % 4 == 0 ? 1 : between(0.4F, 1.6F);
            const std::uint32_t alpha = kind == 5 ? static_cast<std::uint32_t>(between(60, 250)) : 255;
            const std::uint32_t tint =
                kind == 4 ? grey(alpha) | (alpha << 16) : alpha << 24 | alpha << 16 | alpha << 8 | alpha;
            const Vec2 size(layer.picture->width * scale, layer.picture->height * scale);
            // On a whole centre, an upright picture with even sides at scale 1 has its texels
            // square on the pixels. One 61 wide lies half a pixel off.
            layer.quad = Turned(random() % 3 == 0 ? Vec2(std::round(centre.x), std::round(centre.y)) : centre, size,
                                degrees, {tint, tint, tint, tint});
            layer.filtered = random() % 4 != 0;
        }
        const int left = static_cast<int>(random() % 20);
        const int top = static_cast<int>(random() % 20);
        // Left and top are at most 19, right and bottom at least 77, so a clip is never empty.
        layer.clip = random() % 2 == 0 ? PixelBox{0, 0, Size, Size}
                                       : PixelBox{left, top, Size - static_cast<int>(random() % 20),
                                                  Size - static_cast<int>(random() % 20)};
        stack.layers.push_back(layer);
    }
    return stack;
}

/// The stack painted within `clip`, each layer leaving out what the nearest `reach` layers above it that cover it
/// paint over, of the interiors of their pictures grown by `grown` texels on each side.
std::vector<std::uint32_t> PaintedStack(const Stack& stack, int reach, int grown = 0) {
    constexpr std::array<int, 6> Order{0, 1, 2, 0, 2, 3};
    // All covers are set before anything is drawn, as each layer needs those of the layers above
    // it.
    std::vector<Raster::Cover> covers(stack.layers.size());
    for (std::size_t i = 0; i < stack.layers.size(); ++i) {
        const Stack::Layer& layer = stack.layers[i];
        std::optional<Raster::Interior> interior =
            layer.picture ? Raster::OpaqueInterior(*layer.picture) : std::nullopt;
        if (interior) {
            interior->box = {interior->box.left - grown, interior->box.top - grown, interior->box.right + grown,
                             interior->box.bottom + grown};
            // Growing the box moves its corners outwards, and smaller cuts let the slanted edges
            // follow; a cut stops at 0.
            for (int& cut : interior->cuts) cut = std::max(cut - grown, 0);
        }
        covers[i].Set(layer.clip, layer.picture, interior ? &*interior : nullptr, layer.filtered, layer.quad.corners,
                      Order);
    }
    std::vector<std::uint32_t> target(Size * Size, 0xFF000000);
    const PixelRows rows{target.data(), Size, Size, Size};
    for (std::size_t i = 0; i < stack.layers.size(); ++i) {
        const Stack::Layer& layer = stack.layers[i];
        std::vector<const Raster::Cover*> above;
        // Goes upwards from the next layer. Empty covers do not count towards `reach`, and a reach
        // of 0 gives none, which is the plain painting that the others are compared with.
        for (std::size_t j = i + 1; j < stack.layers.size() && static_cast<int>(above.size()) < reach; ++j) {
            if (!covers[j].IsEmpty()) above.push_back(&covers[j]);
        }
        Raster::DrawTriangles(rows, layer.clip, layer.picture, layer.filtered, true, layer.quad.corners, Order, above);
    }
    return target;
}

TEST(RasterTest, WhatACoverHidesIsLeftOutWithNoPixelChanged) {
    int hiding = 0;
    int grownApart = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const Stack stack = RandomStack(seed);
        const std::vector<std::uint32_t> painted = PaintedStack(stack, 0);
        EXPECT_EQ(PaintedStack(stack, 4), painted) << seed;
        // A stack has 24 layers, so this reach takes in each cover above a layer.
        EXPECT_EQ(PaintedStack(stack, 24), painted) << seed;
        // The interiors reach to the last texel that a pixel may sample: a texel more, and pixels differ.
        grownApart += PaintedStack(stack, 4, 1) != painted ? 1 : 0;
        for (std::size_t i = 0; i < stack.layers.size(); ++i) {
            const Stack::Layer& layer = stack.layers[i];
            const auto interior = layer.picture ? Raster::OpaqueInterior(*layer.picture) : std::nullopt;
            Raster::Cover cover;
            cover.Set(layer.clip, layer.picture, interior ? &*interior : nullptr, layer.filtered, layer.quad.corners,
                      std::array{0, 1, 2, 0, 2, 3});
            // Counts the covers that can hide something among 40 * 24 = 960 layers. If there were
            // few, the comparisons above would pass without testing anything.
            hiding += cover.IsEmpty() ? 0 : 1;
        }
    }
    EXPECT_GT(hiding, 300);
    // More than half of the 40 stacks must change when interiors are a texel too large, which
    // shows that the comparison would notice such an error.
    EXPECT_GT(grownApart, 20);
}

}  // namespace
