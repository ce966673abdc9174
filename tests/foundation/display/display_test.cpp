#include "foundation/common/common.h"
#include "foundation/display/auto_sized_scroll_view_content.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/display/grid_layout_adapt_cell_size.h"
#include "foundation/display/progress_bars.h"
#include "foundation/display/safe_area.h"
#include "foundation/display/scale_factor_manager.h"
#include "support/stage_test.h"

namespace {

using namespace Norvik;
using DisplayTest = StageTest;

TEST(Display, ScreensAreClassedByWholeInchesAndDensity) {
    using enum MobileDeviceType;
    using enum ScreenQualityVariant;
    const struct {
        Vec2 pixels;
        float dpi;
        MobileDeviceType type;
        float factor;
        ScreenQualityVariant quality;
        float banner;
    } screens[] = {
        {{1080, 2400}, 420, Phone, 2.625, md, 90}, {{1600, 2560}, 320, Tablet, 2.8, md, 90},
        {{600, 1200}, 160, Phone, 1, sd, 90},      {{1080, 2157}, 480, Phone, 3, hd, 50},
        {{320, 720}, 0, Phone, 1, sd, 90},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.pixels.y);
        const Runtime run;
        Screen::Set(screen.pixels, screen.dpi);
        EXPECT_EQ(Common::GetDeviceType(), screen.type);
        EXPECT_FLOAT_EQ(ScaleFactorManager::scaleFactor(), screen.factor);
        EXPECT_EQ(Common::GetScreenQualityVariant(), screen.quality);
        EXPECT_EQ(Common::GetBannerExpectedHeightInDp(), screen.banner);
    }
}

TEST(Display, TheWindowIsTheDeviceThatItActsAsAtEveryDensity) {
    for (int dpi = 60; dpi <= 480; dpi += 7) {
        for (const DeviceKind kind : {DeviceKind::Phone, DeviceKind::Tablet}) {
            const Runtime run;
            Screen::Set(DeviceProfile::Of(kind).PixelSize(dpi), static_cast<float>(dpi));
            EXPECT_EQ(NameOf(Common::GetDeviceType()), NameOf(kind)) << dpi;
        }
    }
}

TEST(Display, AnOverrideIsThatOfTheNearestHeight) {
    const DPIManager manager{{{"Slab", {{1920, 400}, {2400, 420}}}, {"Bare", {}}}};
    EXPECT_EQ(manager.OverrideFor("Slab", 2340), 420);
    EXPECT_EQ(manager.OverrideFor("Slab", 2160), 400);
    EXPECT_EQ(manager.OverrideFor("Bare", 2160), std::nullopt);
    EXPECT_EQ(manager.OverrideFor("Other", 2160), std::nullopt);
}

TEST_F(DisplayTest, TheDpiIsFixedAtItsFirstRead) {
    int changes = 0;
    DPIManager::DPIChanged->Add(*this, [&] { ++changes; });
    EXPECT_EQ(DPIManager::dpi(), 160);
    Screen::Set({824, 1784}, 320);
    EXPECT_EQ(DPIManager::dpi(), 160);
    EXPECT_EQ(changes, 1);
}

TEST_F(DisplayTest, ATabletCanvasMeasuresInLargerPoints) {
    UseDevice(DeviceKind::Tablet);
    EXPECT_NEAR(Spawn(ScaledCanvas(0)).Width(), 914, 1);
}

TEST_F(DisplayTest, BarsGrowByTheUnsafeRim) {
    Screen::Set({1236, 2676}, 480, Insets(90, 30, 0, 144));
    Ref<Object> target, filler, side;
    Spawn(ScaledCanvas(0, View().AlongTop().Height(60).Bind(target),
                       View().Bind(filler).With<SafeAreaFill>([](auto&) {}),
                       View().Bind(side).Add<NV_SizeDeltaRespectSafeArea>(BasicAlignment::Left, 20.0F)));
    filler->Get<SafeAreaFill>()->target = target;
    Step();

    EXPECT_EQ(filler->Size(), Vec2(412, 90));
    EXPECT_EQ(side->Size(), Vec2(68, 892));
}

TEST_F(DisplayTest, GridCellsKeepTheirShapeAsTheGridChanges) {
    const auto cells = [](int) { return View(); };
    const auto grid = Show(
        Grid({.padding = 20, .gap = 15, .columns = 3}, Repeat(3, cells)).Width(370).Add<GridLayoutAdaptCellSize>(1.5F));
    Step();
    EXPECT_EQ(grid->Child(2).Size(), Vec2(100, 150));

    grid->SetWidth(250);
    Step();
    EXPECT_EQ(grid->Child(2).Size(), Vec2(60, 90));
}

TEST_F(DisplayTest, ScrollContentGrowsOnlyWhenItOverflows) {
    for (const auto& [room, height] : {std::pair{250.0F, 330.0F}, {330.0F, 330.0F}, {400.0F, 400.0F}}) {
        Ref<AutoSizedScrollViewContent> content;
        Spawn(
            canvas,
            Group(Column({}, Repeat(3, [](int) { return View().Height(100); })).Fill().Bind(content)).Size(200, room));
        content->splitChildrens = true;
        content->splitterPreferedHeight = 10;
        Step(3);

        EXPECT_EQ(content->ContentSizeFitterEnabled(), room < height);
        EXPECT_EQ(content->GetObject().Height(), height);
        EXPECT_EQ(content->GetObject().Child(5).Name(), "FlexibleSplit");
    }
}

TEST_F(DisplayTest, TheLoadingWindowSlidesOverAStillHighlight) {
    Ref<NV_LoadingBar> bar;
    Show(Template(LoadingBarView, Color::Black(), Color::White()).Width(200).Bind(bar));
    const Rect window = bar->mask->WorldRect(), highlight = bar->image->WorldRect();

    Wait(1);
    EXPECT_NEAR(bar->mask->WorldRect().min.x - window.min.x, window.Width(), 0.1);
    EXPECT_NEAR(bar->image->WorldRect().min.x, highlight.min.x, 0.1);
    Wait(1);
    EXPECT_NEAR(bar->mask->WorldRect().min.x, window.min.x, 0.1);
}

TEST_F(DisplayTest, AProgressBarFollowsItsProvider) {
    Ref<NV_ProgressBar> bar;
    Show(Template(ProgressBarView, Color::Black(), Color::White()).Bind(bar));
    bar->SetDataProvider([] { return 0.25F; });
    Step();
    EXPECT_EQ(bar->progress->FillAmount(), 0.25F);
}

}  // namespace
