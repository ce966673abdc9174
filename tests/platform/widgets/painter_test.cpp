#include "platform/widgets/painter.h"

#include <numbers>

#include <gmock/gmock.h>

#include "platform/host/screenshot.h"
#include "support/runtime_test.h"

namespace {

constexpr Vec2 ScreenSize{160, 160};

/// A card with the shadow beneath it, turned and scaled as in a hand, on the felt. The card may say that it hides the
/// shadow whole, or only within a rim as a picture with a clear edge does.
DrawList Card(float degrees, float scale, std::optional<float> hidesWithinRim) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 xAxis = Vec2{std::cos(angle), std::sin(angle)} * scale;
    const Surface surface{.toWorld = {xAxis, {-xAxis.y, xAxis.x}, ScreenSize / 2 + Vec2{0.37F, 0.21F}},
                          .clip = {{}, ScreenSize}};
    DrawList list;
    Painter painter(list, surface);
    painter.Quad({{-200, -200}, {200, 200}}, {Color::Hex(0x1B7F5F)});
    const Rect card{{-37, -52}, {37, 52}};
    const Corners corners = 6;
    std::optional<Rounded> hiddenBy;
    if (hidesWithinRim == 0.0F) hiddenBy = painter.FilledWhole(card, corners);
    if (hidesWithinRim > 0.0F) hiddenBy = Rounded{card.Grown(-*hidesWithinRim), corners};
    painter.Blur(card.Grown(-0.5F).Moved({-0.5F, -1}), 5.5F, 2.5F, Color::Black(0.3F), hiddenBy);
    painter.Fill(card, corners, {Color::Hex(0xF6F7F2)});
    return list;
}

/// How many quads of the list cover the point.
int QuadsOver(const DrawList& list, Vec2 point) {
    int count = 0;
    for (std::size_t quad = 0; quad < list.vertices.size() / 4; ++quad) {
        int turns = 0;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 from = list.vertices[quad * 4 + corner].position;
            const Vec2 to = list.vertices[quad * 4 + (corner + 1) % 4].position;
            const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            turns += cross > 0 ? 1 : cross < 0 ? -1 : 0;
        }
        if (std::abs(turns) == 4) ++count;
    }
    return count;
}

TEST(PainterTest, AShadowLeftOutUnderItsOpaqueShapeChangesNoPixel) {
    OffscreenRenderer renderer;
    for (const float rim : {0.0F, 2.5F}) {
        for (const float degrees : {0.0F, 3.0F, 17.0F, 45.0F, 90.0F, 200.0F}) {
            for (const float scale : {0.45F, 0.8F, 1.15F, 2.0F}) {
                const DrawList whole = Card(degrees, scale, std::nullopt);
                const DrawList leftOut = Card(degrees, scale, rim);
                EXPECT_EQ(renderer.Draw(leftOut, ScreenSize).pixels, renderer.Draw(whole, ScreenSize).pixels)
                    << degrees << " degrees at " << scale << " within " << rim;
                // Only the felt and the card itself are drawn in the middle of the card.
                const Vec2 middle = ScreenSize / 2 + Vec2{0.37F, 0.21F};
                EXPECT_EQ(QuadsOver(whole, middle), 3);
                EXPECT_EQ(QuadsOver(leftOut, middle), 2) << degrees << " degrees at " << scale << " within " << rim;
            }
        }
    }
}

/// How far a point lies outside a rounded rectangle; less than naught inside it.
float Outside(Vec2 point, const Rect& rect, float radius) {
    const Vec2 half = rect.Size() / 2 - Vec2{radius, radius};
    const Vec2 from = point - rect.Center();
    const Vec2 beyond{std::abs(from.x) - half.x, std::abs(from.y) - half.y};
    return Vec2{std::max(beyond.x, 0.0F), std::max(beyond.y, 0.0F)}.Length() +
           std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
}

// A soft edge keeps its strength at full from `blur` inside the edge and falls off in four equal steps, through 0.87,
// 0.5 and 0.13 of it, to nothing at `blur` outside, in a straight line within each step: wherever a side runs
// straight, and inside a square corner, where the edge's inner half has sharp corners and its outer half round ones.
TEST(PainterTest, AShadowsEdgeFallsOffInStepsOfItsDistanceFromTheEdge) {
    constexpr std::array falloff{1.0F, 0.87F, 0.5F, 0.13F, 0.0F};
    constexpr float Strength = 0.6F;
    OffscreenRenderer renderer;
    const Rect rect{{-30, -20}, {30, 20}};
    for (const float radius : {0.0F, 8.0F}) {
        for (const float degrees : {0.0F, 30.0F}) {
            for (const float blur : {3.0F, 6.0F}) {
                for (const bool covered : {false, true}) {
                    const float angle = degrees * std::numbers::pi_v<float> / 180;
                    const Vec2 xAxis = Vec2{std::cos(angle), std::sin(angle)} * 1.5F;
                    const Surface surface{.toWorld = {xAxis, {-xAxis.y, xAxis.x}, ScreenSize / 2 + Vec2{0.3F, 0.1F}},
                                          .clip = {{}, ScreenSize}};
                    DrawList list;
                    Painter painter(list, surface);
                    painter.Quad({{-200, -200}, {200, 200}}, {Color::Black()});
                    // Only the ring of the interior that the cover leaves is drawn; the cover itself is not, here.
                    std::optional<Rounded> hiddenBy;
                    if (covered) hiddenBy = Rounded{rect.Grown(-blur - 2), radius};
                    painter.Blur(rect, radius, blur, Color::White(Strength), hiddenBy);
                    const Bitmap drawn = renderer.Draw(list, ScreenSize);

                    const Affine toLocal = surface.toWorld.Inverse();
                    int checked = 0;
                    int off = 0;
                    for (int y = 0; y < drawn.height; ++y) {
                        for (int x = 0; x < drawn.width; ++x) {
                            const Vec2 point = toLocal(Vec2(x + 0.5F, ScreenSize.y - y - 0.5F));
                            const float distance = Outside(point, rect, radius);
                            const Vec2 from = point - rect.Center();
                            const bool beyondACorner = std::abs(from.x) > rect.Width() / 2 - radius &&
                                                       std::abs(from.y) > rect.Height() / 2 - radius;
                            // A round corner is drawn in chords, and what the cover hides is left out.
                            if ((beyondACorner && distance > -blur) || (covered && distance < -blur)) continue;
                            const float steps = std::clamp((distance + blur) / (2 * blur) * 4, 0.0F, 4.0F);
                            const auto step = std::min(static_cast<std::size_t>(steps), std::size_t{3});
                            const float expected =
                                255 * Strength *
                                Lerp(falloff[step], falloff[step + 1], steps - static_cast<float>(step));
                            const float level = static_cast<float>(drawn.pixels[y * drawn.width + x] & 0xFF);
                            ++checked;
                            if (std::abs(level - expected) > 2.5F) ++off;
                        }
                    }
                    EXPECT_GT(checked, 2000);
                    EXPECT_EQ(off, 0) << "radius " << radius << ", " << degrees << " degrees, blur " << blur
                                      << (covered ? ", covered" : "");
                }
            }
        }
    }
}

}  // namespace
