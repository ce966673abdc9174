#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/host/renderer.h"
#include "platform/host/screenshot.h"
#include "support/runtime_test.h"

namespace {

constexpr Vec2 ScreenSize{64, 64};
constexpr Rect Whole{{}, ScreenSize};

/// A window on a real display, where the driver may keep the picture in its back buffer and show only what changed.
/// The test runs only where there is a display.
class WindowRendererTest : public RuntimeTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("", 0, 0, static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y), 0));
        ASSERT_TRUE(window) << SDL_GetError();
        renderer.emplace(*window);
    }

    void TearDown() override {
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// A blue ground, a red square and a corner of the given colour.
    void Show(std::uint64_t number, std::optional<Rect> changed, Vec2 red, std::uint32_t corner) {
        list = {};
        Add(Whole, 0xFF0000FF);
        Add(Rect::At(red, {8, 8}), 0xFFFF0000);
        Add({{0, 56}, {8, 64}}, corner);
        list.number = number;
        list.changed = changed;
        renderer->Draw(list, ScreenSize);
        shown = renderer->ReadPixels();
        renderer->Present();
    }

    std::vector<std::uint32_t> DrawnAfresh() const {
        OffscreenRenderer fresh;
        return fresh.Draw({list.vertices, list.batches}, ScreenSize).pixels;
    }

    void Add(Rect rect, std::uint32_t argb) {
        list.batches.push_back({nullptr, Whole, static_cast<int>(list.vertices.size() / 4), 1});
        const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            list.vertices.push_back({rect.PointAt(corner), {}, byte(16), byte(8), byte(0), byte(24)});
        }
    }

    SdlPtr<SDL_Window> window;
    std::optional<Renderer> renderer;
    DrawList list;
    Bitmap shown;
};

TEST_F(WindowRendererTest, EachPictureIsWholeThoughOnlyItsChangeIsDrawn) {
    // The red square moves two pixels to the right with each picture.
    const auto red = [](std::uint64_t number) { return Vec2{6 + 2 * static_cast<float>(number), 8}; };
    const auto movedSince = [&](std::uint64_t number) { return Rect{red(number), red(number + 1) + Vec2{8, 8}}; };
    Show(1, std::nullopt, red(1), 0xFF00FF00);
    EXPECT_EQ(shown.pixels, DrawnAfresh());
    for (std::uint64_t number = 2; number < 6; ++number) {
        Show(number, movedSince(number - 1), red(number), 0xFF00FF00);
        EXPECT_EQ(shown.pixels, DrawnAfresh()) << number;
    }
    // Once the window has dozed, it still holds the picture.
    renderer->ReleaseUnseen();
    Show(6, movedSince(5), red(6), 0xFF00FF00);
    EXPECT_EQ(shown.pixels, DrawnAfresh());
    // A picture that does not follow the last is drawn whole.
    Show(8, movedSince(7), red(8), 0xFFFFFFFF);
    EXPECT_EQ(shown.pixels, DrawnAfresh());
}

}  // namespace
