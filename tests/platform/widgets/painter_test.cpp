#include "platform/widgets/painter.h"

#include <numbers>

#include <gmock/gmock.h>

#include "platform/host/screenshot.h"
#include "support/runtime_test.h"

namespace {

constexpr Vec2 ScreenSize{160, 160};

/// A card with the shadow beneath it, turned and scaled as in a hand, on the felt.
DrawList Card(float degrees, float scale, bool knowsItHidesTheShadow) {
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
    if (knowsItHidesTheShadow) hiddenBy = painter.FilledWhole(card, corners);
    painter.Blur(card.Grown(-0.5F).Moved({-0.5F, -1}), 5.5F, 2.5F, Color::Black(0.3F), hiddenBy);
    painter.Fill(card, corners, {Color::Hex(0xF6F7F2)});
    return list;
}

TEST(PainterTest, AShadowLeftOutUnderItsOpaqueShapeChangesNoPixel) {
    OffscreenRenderer renderer;
    std::size_t quadsSaved = 0;
    for (const float degrees : {0.0F, 3.0F, 17.0F, 45.0F, 90.0F, 200.0F}) {
        for (const float scale : {0.45F, 0.8F, 1.15F, 2.0F}) {
            const DrawList whole = Card(degrees, scale, false);
            const DrawList leftOut = Card(degrees, scale, true);
            EXPECT_EQ(renderer.Draw(leftOut, ScreenSize).pixels, renderer.Draw(whole, ScreenSize).pixels)
                << degrees << " degrees at " << scale;
            quadsSaved += (whole.vertices.size() - leftOut.vertices.size()) / 4;
        }
    }
    EXPECT_GT(quadsSaved, 0U);
}

}  // namespace
