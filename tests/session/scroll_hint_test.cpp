#include "session/home/scroll_hint.h"

#include "support/stage_test.h"

namespace Norvik {
namespace {

View HintView(ScrollHint& hint, Ref<ScrollView> list) {
    hint.scrollView = std::move(list);
    return Stack({}, Icon("keyboard_arrow_down", 48, Color::Hex(0xFFFFFF)).Bind(hint.scrollingArrowIndicationImage))
        .Alpha(0)
        .Bind(hint.scrollingArrowIndication);
}

/// A list of 20 rows 50 high in a window 300 high, with its hint.
class ScrollHintTest : public StageTest {
protected:
    ScrollHintTest() {
        const auto row = [this](int) { return View().Height(50).Bind(rows); };
        View list = VerticalScroll(Column({}, Repeat(20, row))).Size(200, 300).Bind(scroll);
        Show(list.Children(Template(HintView, scroll).Bind(hint)));
    }

    /// Lets the fades end, and says whether the hint shows.
    bool Shows() {
        Wait(1);
        EXPECT_FALSE(IsHooked(*hint));
        return hint->scrollingArrowIndication->Alpha() == 1;
    }

    Ref<ScrollView> scroll;
    Ref<ScrollHint> hint;
    std::vector<Ref<Object>> rows;
};

TEST_F(ScrollHintTest, RestsUntilTheListMovesChangesItsLengthOrItsScrolling) {
    EXPECT_TRUE(Shows());
    scroll->SetScrollable(false);
    EXPECT_FALSE(Shows());
    scroll->SetScrollable(true);
    EXPECT_TRUE(Shows());

    scroll->SetOffset(100);
    EXPECT_FALSE(Shows());
    scroll->SetOffset(20);
    EXPECT_TRUE(Shows());
    // Shorter, the list is no longer near its top at the same offset.
    for (int i = 10; i < 20; ++i) rows[i]->SetActive(false);
    EXPECT_FALSE(Shows());
}

}  // namespace
}  // namespace Norvik
