#include "platform/host/raster.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/host/screenshot.h"

namespace {

constexpr int Size = 96;

struct Quad {
    std::array<Vertex, 4> corners;
    const Texture* texture = nullptr;
};

/// A quad turned by `degrees` about its centre, in pixels from the upper left corner, its colour the same at each
/// corner unless `corners` are given.
Quad Turned(Vec2 centre, Vec2 size, float degrees, std::array<std::uint32_t, 4> argb,
            const Texture* texture = nullptr) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * size.x;
    const Vec2 down = Vec2(-std::sin(turn), std::cos(turn)) * size.y;
    Quad quad{{}, texture};
    const std::array<Vec2, 4> at{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 position = centre + across * (at[i].x - 0.5F) + down * (at[i].y - 0.5F);
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb[i] >> shift); };
        quad.corners[i] = {position, at[i], byte(16), byte(8), byte(0), byte(24)};
    }
    return quad;
}

/// Premultiplied: a grain of colours and alphas, with a clear rim.
const Texture& Grain() {
    static const Texture texture(24, 24, [] {
        Bitmap bitmap{24, 24};
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool rim = x < 2 || y < 2 || x > 21 || y > 21;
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
        const Bitmap painted = quad.texture ? quad.texture->Paint() : Bitmap{};
        Raster::DrawTriangles(rows, clip, quad.texture ? &painted : nullptr, true, true, quad.corners, Order);
    }
}

std::vector<std::uint32_t> PaintedWhole(const std::vector<Quad>& quads) {
    std::vector<std::uint32_t> target(Size * Size, 0xFF000000);
    Paint(quads, target, {0, 0, Size, Size});
    return target;
}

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
    EXPECT_LE(offByMore, Size * Size / 100) << most;
}

TEST(RasterTest, APartPaintedAgainWithinAClipIsAsThePictureWasPaintedWhole) {
    const std::vector<std::uint32_t> whole = PaintedWhole(Scene());
    for (const PixelBox clip :
         {PixelBox{17, 9, 53, 71}, PixelBox{0, 40, 96, 41}, PixelBox{61, 0, 62, 96}, PixelBox{33, 33, 80, 95}}) {
        std::vector<std::uint32_t> again = whole;
        Raster::Fill({again.data(), Size, Size, Size}, clip, 0xFF000000);
        Paint(Scene(), again, clip);
        EXPECT_EQ(again, whole) << clip.left << "," << clip.top;
    }
}

TEST(RasterTest, QuadsThatShareEdgesPaintEachPixelOnce) {
    // A grid of see-through quads, half of whose shared corners lie on pixels' centres, so that edges across and
    // along the rows, and the diagonal between each quad's triangles, pass through centres; the others lie off them.
    constexpr int Cells = 6;
    constexpr float Cell = 13;
    const auto corner = [](int column, int row) {
        const auto at = [](int line) { return 8 + line * Cell; };
        if (column == 0 || row == 0 || column == Cells || row == Cells) return Vec2(at(column), at(row));
        if ((column + row) % 2 == 0) return Vec2(at(column) + 0.5F, at(row) + 0.5F);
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
    EXPECT_NE(once, 0xFF000000U);
    for (int y = 8; y < 86; ++y) {
        for (int x = 8; x < 86; ++x) ASSERT_EQ(painted[y * Size + x], once) << x << "," << y;
    }
    EXPECT_EQ(painted[7 * Size + 50], 0xFF000000U);
    EXPECT_EQ(painted[50 * Size + 86], 0xFF000000U);
}

}  // namespace
