/*
 * Checks when the banner and the mrec ad are active and where the mrec is placed, with a table
 * open behind the windows. Open spawns a window and shows it without waiting, so a test chooses
 * whether to look during the show or after it. The helpers read the state of the one ad
 * controller, which the windows change as they show, hide and cover each other.
 */
#include "foundation/common/common.h"
#include "monetization/ads/ad_controller.h"
#include "platform/scene/screen.h"
#include "support/table_test.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

class WindowAdsTest : public TableTest {
protected:
    void SetUp() override { Continue({}); }

    template <class Window>
    static Ref<Window> Open(View (*view)(Window&)) {
        const Ref<Window> window = Spawn(DialogCanvasController::instance().bottomSheetsParent, view);
        window->Show();
        return window;
    }

    static const NV_MrecState& Mrec() { return NV_AdController::instance().mrecState; }
    static bool HasMrec() { return Mrec().activeState != NV_AdActiveState::notActive; }
    static bool HasBanner() {
        return NV_AdController::instance().bannerState.activeState != NV_AdActiveState::notActive;
    }

    /// The phone's points are its density-independent units.
    static float MrecTopInPoints() { return static_cast<float>(Mrec().position) * 160 / Screen::Dpi(); }
};

View PlainSheetView(NV_ModalWindowBottomSheet& sheet) {
    return Sheet(sheet, {.screen = "PLAIN"});
}

View AdSheetView(NV_BottomSheetMrec& sheet) {
    sheet.mrecYPosition = 100;
    return Sheet(sheet, {.screen = "WITH_AD"});
}

View StripView(NV_SlidingWindow& window) {
    return SlidingPanel(window, {.screen = "STRIP", .initialHeight = 120, .mrec = MrecPlacement::roundEnded});
}

TEST_F(WindowAdsTest, TheTableHasItsBannerOnlyWhileNoWindowIsShown) {
    ASSERT_TRUE(HasBanner());
    const auto first = Open(PlainSheetView), second = Open(PlainSheetView);
    EXPECT_FALSE(HasBanner());
    first->Hide();
    EXPECT_FALSE(HasBanner());
    second->Hide();
    EXPECT_TRUE(HasBanner());
}

TEST_F(WindowAdsTest, ASheetHasItsAdWhileItIsShownAndOnTop) {
    const auto sheet = Open(AdSheetView);
    // The ad must not come before the show has ended, hence the wait before the next check.
    EXPECT_FALSE(HasMrec());
    Wait(0.5);
    ASSERT_TRUE(HasMrec());
    // The sheet's top edge is at 892 - 540 = 352, and mrecYPosition adds 100, which gives 452
    // points from the top.
    EXPECT_NEAR(MrecTopInPoints(), 892 - 540 + 100, 1);

    const auto cover = Open(PlainSheetView);
    // No wait here or after the hide: the ad has to go and return within the calls.
    EXPECT_FALSE(HasMrec());
    cover->Hide();
    EXPECT_TRUE(HasMrec());
    sheet->Hide();
    EXPECT_FALSE(HasMrec());
}

TEST_F(WindowAdsTest, ACollapsedStripCentresItsAdInTheRoomBelow) {
    const auto strip = Open(StripView);
    Wait(0.5);
    ASSERT_TRUE(HasMrec());
    const float stripBottom = Common::GetTopMenuHeightInPoints() + 120;
    // The gap above the ad must equal the gap below it, with 250 as its height. If the strip ended
    // at 170, the room of 722 would leave 472, so 236 on either side and the ad's top at 406.
    EXPECT_NEAR(MrecTopInPoints() - stripBottom, 892 - (MrecTopInPoints() + 250), 1);

    strip->SetExpanded(true);
    EXPECT_FALSE(HasMrec());
    strip->SetExpanded(false);
    EXPECT_TRUE(HasMrec());
    strip->Hide();
    EXPECT_FALSE(HasMrec());
}

}  // namespace
}  // namespace Norvik
