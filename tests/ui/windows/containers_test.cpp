/*
 * Builds sheets, a sliding window and a tabbed sheet from small view functions, drives them by
 * calls and taps, and checks the sizes, flags and children they end up with. Spawn turns a view
 * function into a live object and returns a reference, through which a test reaches its parts.
 * Layout and animation need time to pass, so a Wait comes before the checks that depend on them.
 */
#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "support/ui_test.h"
#include "ui/layout/auto_layout_component_controller.h"

namespace Norvik {
namespace {

using ContainersTest = UiTest;

View PlainSheetView(NV_ModalWindowBottomSheet& sheet, SheetType type) {
    return Sheet(sheet, {.screen = "SHEET", .type = type}, Actions(PrimaryButton("Done", {})));
}

TEST_F(ContainersTest, ASheetTakesTheHeightOfItsTypeAndKeepsClearOfTheRim) {
    // Type, screen height and expected panel height, in points. MEDIUM steps from 540 to 640
    // between 749 and 750 and is capped by a screen of 500, while FULLSCREEN leaves 36 points free
    // at 780 and 54 at 781.
    const std::tuple<SheetType, float, float> cases[] = {
        {SheetType::TINY, 892, 360},   {SheetType::MEDIUM, 749, 540},     {SheetType::MEDIUM, 750, 640},
        {SheetType::MEDIUM, 500, 500}, {SheetType::FULLSCREEN, 780, 744}, {SheetType::FULLSCREEN, 781, 727}};
    for (const auto& [type, screenHeight, expected] : cases) {
        Screen::Set(Vec2(412, screenHeight) * 2, Robot::Dpi, {0, 0, 60, 0});
        const auto sheet = Spawn(Dialogs().bottomSheetsParent, PlainSheetView, type);
        Wait(0.05);
        EXPECT_EQ(sheet->panel->Height(), expected);
        EXPECT_EQ(sheet->buttonsParent->Padding().bottom, 34);
    }
}

TEST_F(ContainersTest, LateContentIsLaidOutEvenAfterTheLayoutWasSwitchedOff) {
    const auto sheet = Spawn(Dialogs().bottomSheetsParent, PlainSheetView, SheetType::TINY);
    sheet->Show();
    sheet->InnerVGroupAutoLayoutController()->EnableLayoutControllersUntilEndOfFrame();
    Wait(1);
    Object& first = Spawn(sheet->innerVGroup->GetObject(), Box(Palette::Ink).Height(300));
    Object& second = Spawn(sheet->innerVGroup->GetObject(), Box(Palette::Ink).Height(300));
    Wait(0.05);
    // World y grows upwards, so this puts the whole second box below the first.
    EXPECT_LT(second.WorldRect().max.y, first.WorldRect().min.y);
    EXPECT_GT(Find("Scroll")->Get<ScrollView>()->Range(), 300);
}

View StripView(NV_SlidingWindow& window) {
    return SlidingPanel(window, {.screen = ScreenType::END_GAME, .initialHeight = 120, .expandedHeight = 400});
}

TEST_F(ContainersTest, ASlidingWindowExpandsAndItsBackdropOnlyCollapsesIt) {
    const auto window = Spawn(page, StripView);
    std::vector<bool> completed;
    window->OnExpandedComplete.Add(*this, [&](bool expanded) { completed.push_back(expanded); });
    window->Show();
    Tap("Expand");
    Wait(0.2);
    EXPECT_EQ(window->panel->Height(), 400);
    EXPECT_EQ(UserData::userStats().GetCurrentScreen(), "end_game_expanded");

    TapNow({5, 5});
    Wait(0.2);
    EXPECT_TRUE(window->Shown());
    EXPECT_FALSE(window->blocker->GetObject().IsActive());
    EXPECT_THAT(completed, testing::ElementsAre(true, false));

    // No wait in between: the hide meets a window that has only begun to expand, and must still
    // leave it collapsed at its initial 120.
    window->SetExpanded(true);
    window->Hide();
    Wait(0.5);
    EXPECT_FALSE(window->expanded());
    EXPECT_EQ(window->panel->Height(), 120);
}

class StubbornTab final : public OverlayTab {
public:
    Task<bool> CanHide() override {
        ++asked;
        co_await NextFrame();
        // The flag is read a frame after the question, so a change made in between still counts.
        co_return agrees;
    }

    bool agrees = true;
    int asked = 0;
};

View ThreeTabsView(OverlayTabbedSheetTemplate& sheet) {
    return TabbedSheet(sheet, "TABS", {}, View().Add<StubbornTab>(), View().Add<StubbornTab>(),
                       View().Add<StubbornTab>());
}

TEST_F(ContainersTest, ATabbedSheetRebuildsItsButtonsAndClosesOnlyWhenAllTabsAgree) {
    const auto sheet = Spawn(page, ThreeTabsView);
    const auto tab = [&](std::size_t index) { return sheet->tabs[index].As<StubbornTab>(); };
    sheet->ShowAllTabs();
    Wait(0.5);
    sheet->Hide();
    sheet->Show("Title", {2, 1}, 1);
    // The repeat must not add a second pair of buttons. The last argument is a tab index, not a
    // place in the list: place 1 of {2, 1} would be tab 2, yet tab 1 has to run.
    sheet->Show("Title", {2, 1}, 1);
    Wait(0.5);
    EXPECT_EQ(sheet->tabButtonsParent->GetObject().ChildCount(), 2);
    EXPECT_TRUE(tab(1)->IsRunning());

    Tap("Tab2");
    EXPECT_TRUE(tab(2)->IsRunning());
    EXPECT_FALSE(tab(1)->IsRunning() || tab(0)->IsRunning());

    tab(2)->agrees = false;
    Tap("Close");
    Wait(0.5);
    EXPECT_TRUE(sheet->IsOpen());
    // The counter runs from the spawn, so zero also tells that neither the direct Hide nor the
    // switch to tab 2 asked tab 1.
    EXPECT_EQ(tab(1)->asked, 0);

    tab(2)->agrees = true;
    Tap("Close");
    Wait(0.5);
    EXPECT_FALSE(sheet->Shown());
    EXPECT_EQ(sheet->tabButtonsParent->GetObject().ChildCount(), 0);
}

}  // namespace
}  // namespace Norvik
