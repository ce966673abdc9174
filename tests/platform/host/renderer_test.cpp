#include "platform/host/renderer.h"

#include <cstdlib>
#include <numbers>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/host/screenshot.h"
#include "platform/host/window.h"
#include "platform/host/window_pixels.h"
#include "platform/io/files.h"
#include "platform/io/image_file.h"
#include "platform/io/temporary_folder.h"
#include "platform/widgets/image.h"
#include "support/runtime_test.h"

namespace {

constexpr Vec2 ScreenSize{64, 64};
constexpr Rect Whole{{}, ScreenSize};

MATCHER_P(IsAbout, rgb, "") {
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - (rgb >> shift & 0xFF)) <= 4;
    });
}

void AddQuad(DrawList& list, Rect rect, std::uint32_t argb, const Texture* texture = nullptr, Rect clip = Whole) {
    list.batches.push_back({texture, clip, static_cast<int>(list.vertices.size() / 4), 1});
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        list.vertices.push_back({rect.PointAt(corner), {corner.x, 1 - corner.y}, byte(16), byte(8), byte(0), byte(24)});
    }
}

std::optional<Areas> Where(std::optional<std::vector<Rect>> changed) {
    if (!changed) return std::nullopt;
    Areas areas;
    for (const Rect& rect : *changed) areas.Add(rect);
    return areas;
}

/// Picture `number`: a blue ground, a red square and a corner of the given colour.
DrawList RedSquare(std::uint64_t number, std::optional<std::vector<Rect>> changed, Vec2 red, std::uint32_t corner) {
    DrawList list;
    AddQuad(list, Whole, 0xFF0000FF);
    AddQuad(list, Rect::At(red, {8, 8}), 0xFFFF0000);
    AddQuad(list, {{0, 56}, {8, 64}}, corner);
    list.number = number;
    list.changed = Where(changed);
    return list;
}

std::vector<std::uint32_t> DrawnAfresh(const DrawList& list) {
    OffscreenRenderer fresh;
    return fresh.Draw({list.vertices, list.batches}, ScreenSize).pixels;
}

/// Runs on each of SDL's render drivers that the game may end up with.
class RendererTest : public RuntimeTest, public testing::WithParamInterface<const char*> {
protected:
    RendererTest() { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }
    ~RendererTest() override { unsetenv("SDL_RENDER_DRIVER"); }

    void Add(Rect rect, std::uint32_t argb, const Texture* texture = nullptr, Rect clip = Whole) {
        AddQuad(list, rect, argb, texture, clip);
    }

    void Draw() { picture = renderer->Draw(list, ScreenSize); }
    /// From the lower left corner.
    std::uint32_t At(int x, int y) const { return picture.pixels.at((picture.height - 1 - y) * picture.width + x); }

    DrawList list;
    Bitmap picture;
    std::optional<OffscreenRenderer> renderer{std::in_place};
};

TEST_P(RendererTest, BlendsAndClipsWithYUpAndSavesThePicture) {
    const Texture redOverHalfGreen(8, 8, [] {
        Bitmap bitmap{8, 8, std::vector<std::uint32_t>(32, 0xFFFF0000)};
        bitmap.pixels.resize(64, 0x80008000);
        return bitmap;
    });
    Add(Whole, 0xFF0000FF);
    Add({{0, 0}, {32, 64}}, 0xFFFFFFFF, &redOverHalfGreen);
    Add(Whole, 0x80808080, nullptr, {{40, 0}, {64, 16}});
    Draw();

    EXPECT_THAT(At(8, 60), IsAbout(0xFF0000));
    EXPECT_THAT(At(8, 4), IsAbout(0x00807F));
    EXPECT_THAT(At(50, 8), IsAbout(0x8080FF));
    EXPECT_THAT(At(50, 56), IsAbout(0x0000FF));

    const TemporaryFolder folder;
    SavePng(picture, folder / "new/shot.png");
    EXPECT_EQ(DecodeImage(Files::Read(folder / "new/shot.png")).pixels, picture.pixels);
}

TEST_P(RendererTest, FineLinesAverageOutWhenShrunk) {
    const Texture lines(256, 256, [] {
        Bitmap bitmap{256, 256};
        for (int i = 0; i < 256 * 256; ++i) bitmap.pixels.push_back(i % 4 == 0 ? 0xFFFFFFFF : 0xFF000000);
        return bitmap;
    });
    Add(Whole, 0xFFFFFFFF, &lines);
    Draw();
    EXPECT_THAT(At(30, 30), IsAbout(0x404040));
}

TEST_P(RendererTest, AStretchedCopyLooksAsTheCardStretchesTheWhole) {
    if (std::string_view(GetParam()) == "software") GTEST_SKIP() << "the fallback samples the nearest texel";
    // Grainy, as the felt is, and shrunk across but stretched upwards; the card may round a channel otherwise.
    std::uint32_t grain = 12345;
    Bitmap grainy{100, 40};
    for (int i = 0; i < grainy.width * grainy.height; ++i) {
        grain = grain * 1103515245 + 12345;
        grainy.pixels.push_back(0xFF000000 | (grain >> 8 & 0x3F3F3F) + 0x204020 * (i % 100 / 25));
    }
    const Texture whole(grainy.width, grainy.height, [&] { return grainy; });
    const Texture copy(64, 40, [&] { return Stretched(grainy, 64, 40); });
    Add(Whole, 0xFFFFFFFF, &whole);
    Draw();
    const Bitmap drawnWhole = picture;
    list = {};
    Add(Whole, 0xFFFFFFFF, &copy);
    Draw();

    int differing = 0;
    int most = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const int difference = std::abs(static_cast<int>(picture.pixels[i] >> shift & 0xFF) -
                                            static_cast<int>(drawnWhole.pixels[i] >> shift & 0xFF));
            most = std::max(most, difference);
            differing += difference != 0;
        }
    }
    EXPECT_LE(most, 1);
    EXPECT_LT(differing, std::ssize(picture.pixels) / 4);
}

TEST_P(RendererTest, ShowsTexelsOnePerPixelOnlyWhereTheyLieSquareOnThem) {
    if (std::string_view(GetParam()) == "software") GTEST_SKIP() << "SDL draws textured shapes in software unfiltered";
    const Texture stripes(4, 1, [] { return Bitmap{4, 1, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}}; });
    Add({{8, 8}, {12, 9}}, 0xFFFFFFFF, &stripes);
    Add({{8.5F, 16}, {12.5F, 17}}, 0xFFFFFFFF, &stripes);
    Add({{0, 32}, {64, 33}}, 0xFFFFFFFF, &stripes);
    Draw();

    for (const int x : {8, 10}) EXPECT_EQ(At(x, 8), 0xFF000000U) << x;
    for (const int x : {9, 11}) EXPECT_EQ(At(x, 8), 0xFFFFFFFFU) << x;
    // Half a pixel off, or stretched, a pixel between two texels blends them.
    for (const std::uint32_t blend : {At(9, 16), At(16, 32)}) {
        EXPECT_THAT(blend & 0xFF, testing::AllOf(testing::Gt(0x40U), testing::Lt(0xC0U))) << std::hex << blend;
    }
}

TEST_P(RendererTest, RedrawsOnlyWhatChangedSinceThePictureItHolds) {
    const auto frame = [&](std::uint64_t number, std::optional<Rect> changed, Vec2 red, std::uint32_t corner) {
        list = RedSquare(number, changed ? std::optional(std::vector{*changed}) : std::nullopt, red, corner);
        Draw();
    };
    const auto drawnAfresh = [&] { return DrawnAfresh(list); };
    frame(1, std::nullopt, {8, 8}, 0xFF00FF00);
    frame(2, Rect{{8, 8}, {18, 16}}, {10, 8}, 0xFF00FF00);
    EXPECT_EQ(picture.pixels, drawnAfresh());
    EXPECT_THAT(At(9, 10), IsAbout(0x0000FF));
    EXPECT_THAT(At(17, 10), IsAbout(0xFF0000));

    // Told that only the red square changed, it leaves the corner as it was.
    frame(3, Rect{{10, 8}, {18, 16}}, {10, 8}, 0xFFFFFFFF);
    EXPECT_THAT(At(4, 60), IsAbout(0x00FF00));
    // A picture that does not follow the one it holds is drawn whole.
    frame(5, Rect{{10, 8}, {18, 16}}, {10, 8}, 0xFFFFFFFF);
    EXPECT_THAT(At(4, 60), IsAbout(0xFFFFFF));
    EXPECT_EQ(picture.pixels, drawnAfresh());
}

TEST_P(RendererTest, RedrawsEveryQuadThatReachesTheChange) {
    // Thin stripes at fractions of a pixel, in one batch as a painter makes it, one of which changes at a time.
    const auto stripes = [&](std::uint64_t number, std::optional<int> changing) {
        list = {};
        Add(Whole, 0xFF0000FF);
        std::optional<Rect> changed;
        for (int i = 0; i < 24; ++i) {
            const float left = 2.3F + 2.6F * static_cast<float>(i);
            const Rect stripe{{left, 4.6F + static_cast<float>(i)}, {left + 1.4F, 60.2F}};
            if (i == changing) changed = stripe;
            Add(stripe, i < static_cast<int>(number) ? 0xFFFF0000 : 0xFFFFFF00);
        }
        list.batches[1].quadCount = 24;
        list.batches.resize(2);
        list.number = number;
        list.changed = Where(changed ? std::optional(std::vector{*changed}) : std::nullopt);
        Draw();
    };
    stripes(0, std::nullopt);
    for (std::uint64_t number = 1; number <= 24; ++number) {
        stripes(number, static_cast<int>(number) - 1);
        EXPECT_EQ(picture.pixels, DrawnAfresh(list)) << number;
    }
}

TEST_P(RendererTest, RedrawsEachChangeApartAndOnlyThere) {
    // The red square moves, and the corner changes; told so, it redraws neither the band between them nor the rest.
    const auto frame = [&](std::uint64_t number, std::optional<std::vector<Rect>> changed, Vec2 red,
                           std::uint32_t corner, std::uint32_t band) {
        list = RedSquare(number, std::move(changed), red, corner);
        Add({{4, 28}, {60, 36}}, band);
        Draw();
    };
    frame(1, std::nullopt, {40, 8}, 0xFF00FF00, 0x80808080);
    frame(2, std::vector{Rect{{40, 8}, {50, 16}}, Rect{{0, 56}, {8, 64}}}, {42, 8}, 0xFFFFFFFF, 0x80808080);
    EXPECT_EQ(picture.pixels, DrawnAfresh(list));
    frame(3, std::vector{Rect{{42, 8}, {52, 16}}, Rect{{0, 56}, {8, 64}}}, {44, 8}, 0xFF00FF00, 0x80800000);
    EXPECT_THAT(At(4, 60), IsAbout(0x00FF00));
    EXPECT_THAT(At(50, 10), IsAbout(0xFF0000));
    EXPECT_THAT(At(32, 32), IsAbout(0x8080FF));

    // Two rectangles that cross, over see-through bars that cross there too: the crossing is blended as often as in a
    // whole redraw.
    const auto cross = [&](std::uint64_t number, std::optional<std::vector<Rect>> changed, std::uint32_t bars) {
        list = RedSquare(number, std::move(changed), {40, 8}, 0xFF00FF00);
        Add({{10, 30}, {54, 34}}, bars);
        Add({{30, 10}, {34, 54}}, bars);
        Draw();
    };
    cross(4, std::nullopt, 0x80808080);
    cross(5, std::vector{Rect{{10, 30}, {54, 34}}, Rect{{30, 10}, {34, 54}}}, 0x80008000);
    EXPECT_EQ(picture.pixels, DrawnAfresh(list));
}

TEST_P(RendererTest, LeavesOutOnlyWhatAnOpaqueCoverHides) {
    // Larger, as small covers are not looked at.
    constexpr Rect Large{{}, {256, 256}};
    int paints = 0;
    const Texture hidden(1, 1, [&] { return ++paints, Bitmap{1, 1, {0xFFFFFFFF}}; });
    Add(Large, 0xFFFFFFFF, &hidden, Large);
    Add(Large, 0xFF0000FF, nullptr, Large);
    // Beside the edge of a cover that falls between pixels, a column of it shows.
    Add({{16, 16}, {80, 80}}, 0xFFFF0000, nullptr, Large);
    Add({{16.6F, 0}, {120, 120}}, 0xFF000000, nullptr, Large);
    // A cover that is not quite opaque lets it show through.
    Add({{160, 160}, {240, 240}}, 0xFFFF0000, nullptr, Large);
    Add({{144, 144}, {256, 256}}, 0x80000000, nullptr, Large);
    // A clipped cover hides it only within its clip.
    Add({{16, 160}, {80, 240}}, 0xFFFF0000, nullptr, Large);
    Add({{0, 144}, {120, 256}}, 0xFF000000, nullptr, {{0, 144}, {120, 232}});
    // A cover hides only what lies before it.
    Add({{160, 16}, {240, 80}}, 0xFF00FF00, nullptr, Large);
    picture = renderer->Draw(list, Large.Size());

    EXPECT_EQ(paints, 0) << "a texture that no pixel shows was painted";
    EXPECT_THAT(At(128, 128), IsAbout(0x0000FF));
    EXPECT_THAT(At(16, 40), IsAbout(0xFF0000));
    EXPECT_THAT(At(17, 40), IsAbout(0x000000));
    EXPECT_THAT(At(200, 200), IsAbout(0x800000));
    EXPECT_THAT(At(40, 236), IsAbout(0xFF0000));
    EXPECT_THAT(At(40, 200), IsAbout(0x000000));
    EXPECT_THAT(At(200, 40), IsAbout(0x00FF00));
}

TEST_P(RendererTest, PaintsATextureOncePerRendererAndSkipsABrokenOne) {
    int paints = 0;
    const Texture green(1, 1, [&] { return ++paints, Bitmap{1, 1, {0xFF00FF00}}; });
    const Texture broken(1, 1, []() -> Bitmap { throw std::runtime_error("torn"); });
    const Texture glass(2, 1, [] { return Bitmap{2, 1, {0xFF00FF00, 0xFE00FE00}}; });
    Add(Whole, 0xFFFFFFFF, &green);
    Add(Whole, 0xFFFFFFFF, &broken);
    Add(Whole, 0xFFFFFFFF, &glass);
    Draw();
    Draw();
    EXPECT_EQ(paints, 1);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("torn")));
    EXPECT_EQ(green.opaque, true);
    EXPECT_EQ(glass.opaque, false);
    EXPECT_EQ(broken.opaque, std::nullopt);

    renderer.emplace();
    Draw();
    EXPECT_THAT(At(1, 1), IsAbout(0x00FF00));
    renderer.reset();
}

TEST_P(RendererTest, PaintsALargeTextureAnewOnceItWasReleasedUnseen) {
    std::string paints;
    const auto texture = [&](char name, int side) {
        return Texture(side, side, [&paints, name, side] {
            paints += name;
            return Bitmap{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
        });
    };
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("", DeviceProfile::Of(DeviceKind::Phone));
    const Texture felt = texture('F', 400);
    const Texture logo = texture('L', 400);
    const Texture card = texture('C', 100);
    for (const Texture* shown : {&felt, &logo, &card}) Add(Whole, 0xFFFFFFFF, shown);
    window.Show(list);

    window.Show({list.vertices, {list.batches.front()}});
    window.ReleaseUnseenTextures();
    window.Show(list);
    EXPECT_EQ(paints, "FLCL");
}

/// Drawn by a renderer of its own, which leaves out the clear parts of pictures or not.
Bitmap DrawnTrimmedOrNot(const DrawList& list, Vec2 screenSize, bool trimming) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const SdlPtr<SDL_Window> window(
        SDL_CreateWindow("", 0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y), SDL_WINDOW_HIDDEN));
    Renderer renderer(*window, trimming);
    renderer.Draw(list, screenSize);
    return renderer.ReadPixels();
}

TEST_P(RendererTest, LeavesOutOnlyPixelsThatSampleNothingButClearTexels) {
    // A grainy ring with hard edges and faint ones, in the middle of a clear square, and dots strewn outside it that
    // fall at every place beside the edges of the parts drawn.
    constexpr int Side = 400;
    const Texture ring(Side, Side, [] {
        Bitmap bitmap{Side, Side};
        std::uint32_t grain = 99;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                grain = grain * 1103515245 + 12345;
                const float distance = Vec2(x - 200.5F, y - 200.5F).Length();
                const bool dot = x < 120 && y == 30 + x / 2 && x % 7 == 3;
                const std::uint32_t alpha = distance > 100 && distance < 150   ? 0x40 + (grain >> 24) % 0xC0
                                            : distance > 150 && distance < 154 ? 1
                                            : dot                              ? 0xFF
                                                                               : 0;
                const std::uint32_t channel = std::min(alpha, grain >> 16 & 0xFF);
                bitmap.pixels.push_back(alpha << 24 | channel << 16 | std::min(alpha, grain >> 8 & 0xFF) << 8 |
                                        (dot ? 0 : channel));
            }
        }
        return bitmap;
    });
    struct Case {
        const char* name;
        Vec2 center;
        float scale;
        float degrees;
        Rect uv;
    };
    const Rect all{{0, 0}, {1, 1}};
    constexpr Vec2 Screen{320, 320};
    for (const Case& shown :
         {Case{"one texel a pixel", {200, 180}, 1, 0, all}, Case{"stretched", {151.3F, 163.7F}, 1.3F, 0, all},
          Case{"shrunk", {150.4F, 140.2F}, 0.45F, 0, all}, Case{"shrunk much", {60.5F, 70.5F}, 0.26F, 0, all},
          Case{"turned", {161.1F, 157.4F}, 0.8F, 33, all}, Case{"turned and shrunk", {158, 158}, 0.42F, -71, all},
          Case{"part of it", {156.6F, 160.2F}, 0.9F, 0, {{0.1F, 0.2F}, {0.7F, 0.9F}}},
          Case{"part of it turned", {156.6F, 160.2F}, 1.1F, 12, {{0.3F, 0}, {1, 0.6F}}}}) {
        DrawList drawn;
        AddQuad(drawn, {{}, Screen}, 0xFF305070);
        drawn.batches.push_back({&ring, {{}, Screen}, 1, 1});
        const float turn = shown.degrees * std::numbers::pi_v<float> / 180;
        const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * (Side * shown.scale * shown.uv.Width());
        const Vec2 up = Vec2(-std::sin(turn), std::cos(turn)) * (Side * shown.scale * shown.uv.Height());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 at = shown.center + across * (corner.x - 0.5F) + up * (corner.y - 0.5F);
            const Vec2 uv{shown.uv.min.x + shown.uv.Width() * corner.x, shown.uv.max.y - shown.uv.Height() * corner.y};
            drawn.vertices.push_back({at, uv, 230, 230, 230, 230});
        }
        EXPECT_EQ(DrawnTrimmedOrNot(drawn, Screen, true).pixels, DrawnTrimmedOrNot(drawn, Screen, false).pixels)
            << shown.name;
    }
}

/// Shapes for a picture: a red and a green square apart, and a blue one over another red one.
DrawList Shapes() {
    DrawList shapes;
    AddQuad(shapes, {{8, 8}, {24, 24}}, 0xFFFF0000);
    AddQuad(shapes, {{32, 8}, {48, 24}}, 0xFF00FF00);
    AddQuad(shapes, {{8, 32}, {24, 48}}, 0xFFFF0000);
    AddQuad(shapes, {{16, 32}, {32, 48}}, 0xFF0000FF);
    shapes.number = 1;
    return shapes;
}

/// Gives quad `quad` of `shapes` another colour, as a change behind the back of the picture that shows them would.
void Recolour(DrawList& shapes, int quad, std::uint32_t rgb) {
    for (Vertex& corner : std::span(shapes.vertices).subspan(quad * 4UL, 4)) {
        corner.r = static_cast<std::uint8_t>(rgb >> 16);
        corner.g = static_cast<std::uint8_t>(rgb >> 8);
        corner.b = static_cast<std::uint8_t>(rgb);
    }
}

/// Faded as a painter fades a colour: each premultiplied channel times the alpha.
std::uint32_t Faded(std::uint32_t argb, std::uint8_t alpha) {
    std::uint32_t faded = 0;
    for (const int shift : {0, 8, 16, 24}) faded |= ((argb >> shift & 0xFF) * alpha + 127) / 255 << shift;
    return faded;
}

TEST_P(RendererTest, APictureOfShapesShowsThemFadedAsOneWhole) {
    constexpr std::uint8_t Alpha = 102;
    const DrawList shapes = Shapes();
    const Texture group(40, 40, shapes);
    Add(Whole, 0xFFFFFFFF);
    Add({{8, 8}, {48, 48}}, Faded(0xFFFFFFFF, Alpha), &group);
    Draw();

    DrawList direct;
    AddQuad(direct, Whole, 0xFFFFFFFF);
    for (std::size_t quad = 0; quad < shapes.batches.size(); ++quad) {
        const Vertex& corner = shapes.vertices[quad * 4];
        const Rect rect{shapes.vertices[quad * 4].position, shapes.vertices[quad * 4 + 2].position};
        AddQuad(direct, rect, Faded(0xFF000000U | corner.r << 16 | corner.g << 8 | corner.b, Alpha));
    }
    const Bitmap faded = OffscreenRenderer().Draw(direct, ScreenSize);
    if (std::string_view(GetParam()) == "software") {
        // It blends only straight alpha, and so draws the shapes faded one by one, as it would without a picture.
        EXPECT_EQ(group.upload, nullptr);
        EXPECT_EQ(picture.pixels, faded.pixels);
        return;
    }
    // The same pixels where nothing overlaps; where something does, only the shape in front shows.
    const Rect overlap{{16, 32}, {24, 48}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::size_t i = static_cast<std::size_t>(63 - y) * 64 + x;
            if (overlap.Contains(Vec2(x, y) + Vec2(0.5F, 0.5F))) {
                EXPECT_THAT(At(x, y), IsAbout(0x9999FF)) << x << ", " << y;
            } else {
                EXPECT_EQ(picture.pixels[i], faded.pixels[i]) << x << ", " << y;
            }
        }
    }
}

TEST_P(RendererTest, APictureOfShapesIsDrawnOnceAndThenWhereItsShapesChange) {
    if (std::string_view(GetParam()) == "software") GTEST_SKIP() << "it draws the shapes themselves";
    DrawList shapes = Shapes();
    const Texture group(40, 40, shapes);
    const auto frame = [&](std::uint64_t number, std::uint8_t alpha) {
        list = {};
        Add(Whole, 0xFF000000);
        Add({{8, 8}, {48, 48}}, Faded(0xFFFFFFFF, alpha), &group);
        list.number = number;
        Draw();
    };
    const auto paint = [&](int quad, std::uint32_t rgb) { Recolour(shapes, quad, rgb); };
    frame(1, 255);
    // While its version stays, the picture is not drawn anew, even if its shapes were changed behind its back.
    paint(0, 0xFFFFFF);
    paint(1, 0xFFFFFF);
    frame(2, 128);
    EXPECT_THAT(At(12, 12), IsAbout(0x800000));
    // The next version is drawn only where it says that it changed.
    shapes.number = 2;
    shapes.changed = Where(std::vector{Rect{{32, 8}, {48, 24}}});
    frame(3, 255);
    EXPECT_THAT(At(12, 12), IsAbout(0xFF0000));
    EXPECT_THAT(At(40, 12), IsAbout(0xFFFFFF));
    // One that does not follow the version it holds is drawn whole.
    shapes.number = 4;
    frame(4, 255);
    EXPECT_THAT(At(12, 12), IsAbout(0xFFFFFF));
    EXPECT_EQ(picture.pixels, DrawnAfresh(list));
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererTest, testing::Values("opengl", "software"));

/// A window on a real display, where the driver may keep the picture in its back buffer and show only what changed.
/// The test runs only where there is an X display.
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
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Show(std::uint64_t number, std::optional<std::vector<Rect>> changed, Vec2 red, std::uint32_t corner) {
        list = RedSquare(number, std::move(changed), red, corner);
        renderer->Draw(list, ScreenSize);
        drawn = renderer->ReadPixels();
        renderer->Present();
        shown = WindowPixels(*window);
    }

    /// That the renderer, having drawn `picture` after what it drew before, shows the pixels of a renderer without
    /// covers that draws it alone.
    void ExpectThePixelsOfOneWithoutCovers(const DrawList& picture) {
        renderer->Draw(picture, ScreenSize);
        const Bitmap covered = renderer->ReadPixels();
        renderer.reset();
        Renderer uncovered(*window, false);
        uncovered.Draw(picture, ScreenSize);
        EXPECT_EQ(covered.pixels, uncovered.ReadPixels().pixels);
    }

    SdlPtr<SDL_Window> window;
    std::optional<Renderer> renderer;
    DrawList list;
    Bitmap drawn;
    std::vector<std::uint32_t> shown;
};

TEST_F(WindowRendererTest, EachPictureIsWholeThoughOnlyItsChangeIsDrawn) {
    // The red square moves two pixels to the right with each picture.
    const auto red = [](std::uint64_t number) { return Vec2{6 + 2 * static_cast<float>(number), 8}; };
    const auto movedSince = [&](std::uint64_t number) {
        return std::vector{Rect{red(number), red(number + 1) + Vec2{8, 8}}};
    };
    const auto expectWhole = [&](std::uint64_t number) {
        const std::vector<std::uint32_t> afresh = DrawnAfresh(list);
        EXPECT_EQ(drawn.pixels, afresh) << number;
        EXPECT_EQ(shown, afresh) << number;
    };
    Show(1, std::nullopt, red(1), 0xFF00FF00);
    expectWhole(1);
    for (std::uint64_t number = 2; number < 6; ++number) {
        Show(number, movedSince(number - 1), red(number), 0xFF00FF00);
        expectWhole(number);
    }
    // Once the window has dozed, it still holds the picture.
    renderer->ReleaseUnseen();
    Show(6, movedSince(5), red(6), 0xFF00FF00);
    expectWhole(6);
    // A picture that does not follow the last is drawn whole.
    Show(8, movedSince(7), red(8), 0xFFFFFFFF);
    expectWhole(8);
}

TEST_F(WindowRendererTest, TwoChangesFarApartAreRedrawnAndShownApart) {
    Show(1, std::nullopt, {40, 8}, 0xFF00FF00);
    const Rect moved{{40, 8}, {50, 16}};
    const Rect corner{{0, 56}, {8, 64}};
    Show(2, std::vector{moved, corner}, {42, 8}, 0xFFFFFFFF);
    const std::vector<std::uint32_t> afresh = DrawnAfresh(list);
    EXPECT_EQ(drawn.pixels, afresh);
    EXPECT_EQ(shown, afresh);
    // Each with a pixel around, in the window's pixels, whose rows count from the top.
    EXPECT_EQ(renderer->RedrawnPixels(), 12 * 10 + 9 * 9);
}

TEST_F(WindowRendererTest, APictureWhoseFrontStaysIsPaintedAsItWouldBeWhole) {
    constexpr Vec2 Size{224, 160};
    const Rect all{{}, Size};
    // Apart, as a window over another would hide what that shows.
    const SdlPtr<SDL_Window> kept(SDL_CreateWindow("", 0, 200, 224, 160, 0));
    const SdlPtr<SDL_Window> whole(SDL_CreateWindow("", 300, 200, 224, 160, 0));
    ASSERT_TRUE(kept && whole) << SDL_GetError();
    Renderer keeping(*kept);
    Renderer painting(*whole);
    // A card with a clear rim over a grain, which shows how it is sampled.
    const Texture card(24, 36, [] {
        Bitmap bitmap{24, 36};
        for (int i = 0; i < 24 * 36; ++i) {
            const bool rim = i % 24 < 2 || i % 24 > 21 || i / 24 < 2 || i / 24 > 33;
            bitmap.pixels.push_back(rim ? 0 : 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761U >> 8 & 0x7F7F7F));
        }
        return bitmap;
    });
    // The front: a ground, cards that overlap, one of them turned and clipped, a pip that the cover hides at first, two
    // dots far apart that change with every picture, and a mark whose colour may change. The rest: a backdrop that may
    // fade, and a cover and a card that move.
    const auto picture = [&](std::uint64_t number, std::uint32_t mark, std::uint8_t backdrop, float moved,
                             std::optional<std::vector<Rect>> changed) {
        DrawList list;
        AddQuad(list, all, 0xFF1B7F5F, nullptr, all);
        for (int i = 0; i < 5; ++i) AddQuad(list, Rect::At({10.0F + 30 * i, 90}, {40, 56}), 0xFFFFFFFF, &card, all);
        AddQuad(list, Rect::At({60, 20}, {40, 56}), 0xFFFFFFFF, &card, {{0, 0}, {90, 60}});
        for (Vertex& corner : std::span(list.vertices).last(4)) {
            corner.position = Vec2{80, 48} + (corner.position - Vec2{80, 48}) * Vec2{0.8F, 1.1F};
            std::swap(corner.position.x, corner.position.y);
        }
        AddQuad(list, Rect::At({60, 95}, {10, 10}), 0xFFD6283C, nullptr, all);
        // In one batch, as the shadows of the cards are.
        const std::uint32_t dot = 0xFF000000 | static_cast<std::uint32_t>(number * 0x1F3D5B);
        for (const Rect& where :
             {Rect::At({4, 140}, {6, 6}), Rect::At({100, 150}, {6, 6}), Rect::At({200, 140}, {6, 6})}) {
            AddQuad(list, where, where.min.x == 100 ? 0xFFFFFFFF : dot, nullptr, all);
            if (where.min.x == 4) continue;
            list.batches.pop_back();
            ++list.batches.back().quadCount;
        }
        AddQuad(list, Rect::At({170, 10}, {40, 40}), mark, nullptr, all);
        AddQuad(list, all, Faded(0xFF000000, backdrop), nullptr, all);
        AddQuad(list, Rect::At({20 + moved, 70}, {60, 60}), 0xFFE0E0E0, nullptr, all);
        AddQuad(list, Rect::At({100 + moved, 40}, {40, 56}), 0xFFFFFFFF, &card, all);
        list.number = number;
        list.changed = Where(std::move(changed));
        return list;
    };
    // Where the cover and the card were and are, after `step` moves of 6 points to the right.
    const auto movedAt = [](int step) {
        const float from = 6.0F * static_cast<float>(step - 1);
        return std::vector{Rect{{18 + from, 68}, {88 + from, 132}}, Rect{{98 + from, 38}, {148 + from, 98}}};
    };
    std::uint64_t number = 0;
    int step = 0;
    const auto expectWhole = [&](std::uint32_t mark, std::uint8_t backdrop, std::optional<std::vector<Rect>> changed) {
        const DrawList list = picture(++number, mark, backdrop, 6.0F * static_cast<float>(step), std::move(changed));
        keeping.Draw(list, Size);
        keeping.Present();
        // Drawn from nothing, as it keeps nothing once released.
        painting.ReleaseUnseen();
        painting.Draw(picture(number, mark, backdrop, 6.0F * static_cast<float>(step), std::nullopt), Size);
        const Bitmap expected = painting.ReadPixels();
        EXPECT_EQ(keeping.ReadPixels().pixels, expected.pixels) << "picture " << number;
        EXPECT_EQ(WindowPixels(*kept), expected.pixels) << "picture " << number;
    };
    const auto move = [&](std::uint32_t mark, std::uint8_t backdrop, std::vector<Rect> also = {}) {
        std::vector<Rect> changed = movedAt(++step);
        changed.insert(changed.end(), {Rect{{198, 138}, {208, 148}}, Rect{{2, 138}, {12, 148}}});
        changed.insert(changed.end(), also.begin(), also.end());
        expectWhole(mark, backdrop, changed);
    };
    expectWhole(0xFFFFC845, 0, std::nullopt);
    // Only the rest moves, in parts, and then whole as the backdrop fades in.
    for (int i = 0; i < 4; ++i) move(0xFFFFC845, 0);
    for (const std::uint8_t backdrop : {40, 80, 120}) {
        ++step;
        expectWhole(0xFFFFC845, backdrop, std::nullopt);
    }
    // The front changes, and then changes back.
    const Rect mark{{168, 8}, {212, 52}};
    move(0xFFD6283C, 120, {mark});
    for (int i = 0; i < 3; ++i) move(0xFFD6283C, 120);
    move(0xFFFFC845, 120, {mark});
    move(0xFFFFC845, 120);
    // Once released, it is painted anew.
    keeping.ReleaseUnseen();
    move(0xFFFFC845, 120);
    move(0xFFFFC845, 120);
}

TEST_F(WindowRendererTest, PaintsAPictureOfShapesOnceAsOneWholeAndThenWhereItsShapesChange) {
    DrawList shapes = Shapes();
    const Texture group(40, 40, shapes);
    const auto frame = [&](std::uint64_t number, std::uint8_t alpha) {
        list = {};
        AddQuad(list, Whole, 0xFFFFFFFF);
        AddQuad(list, {{8, 8}, {48, 48}}, Faded(0xFFFFFFFF, alpha), &group);
        list.number = number;
        renderer->Draw(list, ScreenSize);
        drawn = renderer->ReadPixels();
    };
    // From the lower left corner.
    const auto at = [&](int x, int y) { return drawn.pixels.at(static_cast<std::size_t>(63 - y) * 64 + x); };
    frame(1, 102);
    EXPECT_THAT(at(12, 12), IsAbout(0xFF9999));
    EXPECT_THAT(at(40, 12), IsAbout(0x99FF99));
    // Where two overlap, only the one in front shows through to the ground.
    EXPECT_THAT(at(20, 40), IsAbout(0x9999FF));
    EXPECT_THAT(at(12, 40), IsAbout(0xFF9999));
    EXPECT_THAT(at(4, 4), IsAbout(0xFFFFFF));
    EXPECT_THAT(at(28, 16), IsAbout(0xFFFFFF));

    const auto paint = [&](int quad, std::uint32_t rgb) { Recolour(shapes, quad, rgb); };
    // While its version stays, the picture is not painted anew, even if its shapes were changed behind its back.
    paint(0, 0x000000);
    paint(1, 0x000000);
    frame(2, 255);
    EXPECT_THAT(at(12, 12), IsAbout(0xFF0000));
    // The next version is painted only where it says that it changed.
    shapes.number = 2;
    shapes.changed = Where(std::vector{Rect{{32, 8}, {48, 24}}});
    frame(3, 255);
    EXPECT_THAT(at(12, 12), IsAbout(0xFF0000));
    EXPECT_THAT(at(40, 12), IsAbout(0x000000));
    // One that does not follow the version it holds is painted whole.
    shapes.number = 4;
    frame(4, 255);
    EXPECT_THAT(at(12, 12), IsAbout(0x000000));
}

TEST_F(WindowRendererTest, LeavesOutWhatLaterCardsPaintOverWithNoPixelChanged) {
    // Cards of two sizes, with clear round corners, a fading rim and a grainy body, strewn upright and turned,
    // tinted and faded, over shadows and between opaque plain quads, some at a texel a pixel.
    const auto card = [](int width, int height, float radius) {
        return Texture(width, height, [=] {
            Bitmap bitmap{width, height};
            std::uint32_t grain = 7;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    grain = grain * 1103515245 + 12345;
                    const Vec2 centre(x + 0.5F, y + 0.5F);
                    const Vec2 nearest(std::clamp(centre.x, radius, width - radius),
                                       std::clamp(centre.y, radius, height - radius));
                    const float inside = std::clamp(radius - (centre - nearest).Length(), 0.0F, 1.0F);
                    const auto alpha = static_cast<std::uint32_t>(inside * 255);
                    const std::uint32_t level = alpha * (grain >> 24) / 255;
                    bitmap.pixels.push_back(alpha << 24 | level << 16 | (alpha - level) << 8 | level / 2);
                }
            }
            return bitmap;
        });
    };
    const Texture small = card(14, 20, 3);
    const Texture large = card(40, 56, 6);
    DrawList stack;
    AddQuad(stack, Whole, 0xFF204030);
    std::uint32_t random = 11;
    const auto next = [&](int below) {
        random = random * 1103515245 + 12345;
        return static_cast<int>(random >> 16) % below;
    };
    for (int i = 0; i < 40; ++i) {
        const int kind = next(5);
        if (kind == 0) {
            const Vec2 at(next(56), next(56));
            AddQuad(stack, Rect::At(at, Vec2(3 + next(20), 3 + next(20))), next(2) == 0 ? 0xFF806040 : 0x50000000);
            continue;
        }
        const Texture& picture = next(2) == 0 ? small : large;
        const float turn = next(3) == 0 ? 0 : static_cast<float>(next(360)) * std::numbers::pi_v<float> / 180;
        const float scale = next(3) == 0 ? 1 : 0.5F + static_cast<float>(next(100)) / 100;
        const Vec2 centre = Vec2(next(64), next(64)) + (next(2) == 0 ? Vec2() : Vec2(0.37F, 0.61F));
        const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * (picture.Width() * scale);
        const Vec2 up = Vec2(-std::sin(turn), std::cos(turn)) * (picture.Height() * scale);
        const std::uint8_t alpha = kind == 4 ? static_cast<std::uint8_t>(80 + next(170)) : 255;
        const auto tint = static_cast<std::uint8_t>(kind == 3 ? alpha / 2 : alpha);
        const Rect clip = next(3) == 0 ? Rect{{4, 6}, {58, 50}} : Whole;
        stack.batches.push_back({&picture, clip, static_cast<int>(stack.vertices.size() / 4), 1});
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            stack.vertices.push_back({centre + across * (corner.x - 0.5F) + up * (corner.y - 0.5F),
                                      {corner.x, 1 - corner.y},
                                      tint,
                                      alpha,
                                      tint,
                                      alpha});
        }
    }
    stack.number = 1;
    ExpectThePixelsOfOneWithoutCovers(stack);
}

TEST_F(WindowRendererTest, WhatACardPaintsOverIsFoundAnewWhenItsPictureChanges) {
    // A card whose body is opaque, and then another in its place whose middle is clear, over a stretched ground.
    const auto card = [](bool holed) {
        return Texture(20, 28, [=] {
            Bitmap bitmap{20, 28};
            for (int y = 0; y < 28; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const bool clear = holed && x >= 6 && x < 14 && y >= 8 && y < 20;
                    bitmap.pixels.push_back(clear ? 0
                                                  : 0xFF000000U | static_cast<std::uint32_t>(x * 12) << 16 |
                                                        static_cast<std::uint32_t>(y * 9));
                }
            }
            return bitmap;
        });
    };
    const auto ground = [] {
        return Texture(24, 24, [] {
            Bitmap bitmap{24, 24};
            for (int i = 0; i < 24 * 24; ++i) bitmap.pixels.push_back(0xFF000000U | static_cast<std::uint32_t>(i * 37));
            return bitmap;
        });
    };
    const Texture whole = card(false);
    const Texture holed = card(true);
    const Texture firstGround = ground();
    const Texture secondGround = ground();
    const auto picture = [&](std::uint64_t number, const Texture& under, const Texture& over) {
        DrawList drawn;
        AddQuad(drawn, Whole, 0xFFFFFFFF, &under);
        AddQuad(drawn, Rect::At({21.3F, 17.6F}, {20, 28}), 0xFFFFFFFF, &over);
        drawn.number = number;
        return drawn;
    };
    renderer->Draw(picture(1, firstGround, whole), ScreenSize);
    const DrawList second = picture(2, secondGround, holed);
    ExpectThePixelsOfOneWithoutCovers(second);
}

}  // namespace
