#include "support/ui_test.h"
#include "ui/layout/auto_layout_component_controller.h"
#include "ui/loading/loading_indicator.h"
#include "ui/loading/loading_overlay.h"
#include "ui/widgets/dropdown.h"
#include "ui/widgets/ripple_effect_controller.h"
#include "ui/widgets/toggles.h"

namespace Norvik {
namespace {

using WidgetsTest = UiTest;
using AutoLayout = NV_AutoLayoutComponentController;

TEST_F(WidgetsTest, AutoLayoutSwitchesOffThenRemovesAndSparesScrollViews) {
    Ref<LayoutGroup> column;
    Object& scroll = Spawn(page, VerticalScroll(Column({}).Bind(column)));
    AutoLayout::AddAutoLayoutControllerWithInit(scroll, {true, false, 1, 3, true});
    Wait(0.9);
    EXPECT_TRUE(column->IsEnabled());
    Wait(0.2);
    EXPECT_FALSE(column->IsEnabled());
    Wait(2);
    EXPECT_FALSE(column);
    EXPECT_FALSE(scroll.Get<AutoLayout>());
    EXPECT_TRUE(scroll.Get<ScrollView>()->IsEnabled());
}

TEST_F(WidgetsTest, AutoLayoutPutsOffTheSwitchOffWhileInactive) {
    Ref<LayoutGroup> column;
    Object& object = Spawn(page, Column({}).Bind(column).Hidden());
    AutoLayout::AddAutoLayoutController(object).EnableLayoutControllersUntilEndOfFrame();
    Wait(0.1);
    EXPECT_TRUE(column->IsEnabled());
    object.SetActive(true);
    driver.Step();
    EXPECT_FALSE(column->IsEnabled());
}

TEST_F(WidgetsTest, ASwitchTurnsBackInTheTimeItHasTravelled) {
    Ref<Toggle> toggle;
    const auto look = Spawn(page, Switch("Sound").Bind(toggle)).Get<NV_ToggleSwitch>();
    toggle->SetOn(true);
    Wait(0.1);
    EXPECT_NEAR(look->thumbParent->AnchoredPosition().x, 0, 2);
    toggle->SetOn(false);
    Wait(0.13);
    EXPECT_EQ(look->thumbParent->AnchoredPosition().x, -10);
}

TEST_F(WidgetsTest, ADropdownsFrameGrowsAroundItsList) {
    for (const auto field : {DropdownField, PlainDropdownField}) {
        Ref<GrowingDropdown> dropdown;
        Spawn(page, field("Level").Width(200).Bind(dropdown));
        dropdown->SetOptions({"a", "b", "c", "d", "e"});
        Tap("Level");
        Wait(0.2);
        EXPECT_EQ(dropdown->border->Height(), 5 * GrowingDropdown::ItemHeight + 44);  // five options and a margin
        Tap("Option3");
        Wait(0.2);
        EXPECT_EQ(dropdown->Value(), 3);
        EXPECT_EQ(dropdown->border->Height(), 40);
        EXPECT_FALSE(dropdown->inner->OverridesSorting());
        dropdown->GetObject().DestroyNow();
    }
}

TEST_F(WidgetsTest, TheRippleOutlivesTheButtonItIsOn) {
    const auto ripple = Dialogs().GetObject().GetInChildren<Ripple>();
    Object& button = Spawn(page, PrimaryButton("Doomed", {}).Width(200));
    Tap("Doomed");
    ASSERT_EQ(ripple->GetObject().Parent(), &button);
    button.DestroyNow();
    ASSERT_TRUE(ripple);

    Spawn(page, PrimaryButton("Next", {}).Width(200));
    Tap("Next");
    EXPECT_TRUE(ripple->IsRunning());
    Wait(0.5);
    EXPECT_FALSE(ripple->IsRunning());
}

TEST_F(WidgetsTest, TheOverlayFadesInRealTime) {
    Spawn(Template(LoadingOverlayView));
    Time::SetScale(0.1);
    const Task<> fade = NV_LoadingOverlay::instance().FadeIn(0.5);
    Wait(0.4);
    EXPECT_TRUE(fade.IsRunning());
    Wait(0.15);
    EXPECT_TRUE(fade.Succeeded());
}

TEST_F(WidgetsTest, TheOverlayEndsItsFadeWhenWhatIsLeftOfItCannotShow) {
    Spawn(Template(LoadingOverlayView));
    NV_LoadingOverlay& overlay = NV_LoadingOverlay::instance();
    const Task<> in = overlay.FadeIn(0.1F);
    Wait(0.2);
    ASSERT_TRUE(in.Succeeded());

    // Ten frames come a ten-thousandth of a second before the end, when the cover has 0.06% of its alpha left.
    constexpr float Frames = 10;
    const Task<> out = overlay.FadeOut(Frames / 60 + 1e-4F);
    Wait((Frames - 1) / 60);
    EXPECT_TRUE(out.IsRunning());
    EXPECT_GT(overlay.canvasGroup->Alpha(), 0.05F);
    Wait(1.0 / 60);
    EXPECT_TRUE(out.Succeeded());
    EXPECT_EQ(overlay.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(overlay.GetObject().IsActiveSelf());
}

TEST_F(WidgetsTest, TheOverlayLetsTapsThroughOnlyOnceItFadesOut) {
    int taps = 0;
    Spawn(page, PrimaryButton("Behind", "Play").Width(200)).Get<Button>()->onClick.Add(*this, [&] { ++taps; });
    Spawn(Template(LoadingOverlayView));
    NV_LoadingOverlay& overlay = NV_LoadingOverlay::instance();
    Wait(0.1);
    const Vec2 button = Sight::Find("Behind").at(0).area.Center();
    const auto tap = [&] {
        TapNow(button);
        Wait(0.1);
    };

    const Task<> in = overlay.FadeIn(0.2);
    tap();
    Wait(0.2);
    tap();
    EXPECT_EQ(taps, 0);
    const Task<> out = overlay.FadeOut(1);
    Wait(0.1);
    tap();
    EXPECT_EQ(taps, 1);
    const Task<> again = overlay.FadeIn(0.2);
    tap();
    EXPECT_EQ(taps, 1);
}

class IndicatorTest : public UiTest {
protected:
    void SetUp() override {
        Open();
        indicator = Spawn(page, LoadingIndicatorView);
    }

    void Hide() {
        indicator->Hide([this] { ++hides; });
    }

    Ref<NV_LoadingIndicator> indicator;
    int hides = 0;
};

TEST_F(IndicatorTest, StaysItsLeastTimeAndRoundsHalvesToEven) {
    indicator->SetProgressProvider([] { return 0.125F; });
    Hide();
    Wait(0.7);
    EXPECT_EQ(indicator->canvasGroup->Alpha(), 1);
    EXPECT_EQ(indicator->progressText->GetText(), "12%");
    Wait(0.4);
    EXPECT_FALSE(indicator->IsRunning());
    EXPECT_EQ(hides, 1);
}

TEST_F(IndicatorTest, AScheduledHideIsCarriedOutOnce) {
    indicator->SetActive(false);
    Hide();
    indicator->Show(false);
    Wait(1.1);
    indicator->Show(false);
    Wait(2);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(indicator->IsRunning());
}

TEST_F(IndicatorTest, AShowDuringTheFadeOutKeepsTheHideUnlessItClearsIt) {
    for (const bool clears : {true, false}) {
        Wait(1);
        Hide();
        Wait(0.1);
        indicator->Show(clears);
        Wait(1.2);
        EXPECT_EQ(indicator->IsRunning(), clears);
        EXPECT_EQ(hides, clears ? 0 : 1);
    }
}

}  // namespace
}  // namespace Norvik
