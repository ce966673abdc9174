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

}  // namespace
