#include "platform/widgets/controls/scroll_view.h"

#include "platform/scene/tween.h"
#include "support/stage_test.h"

namespace {

/// A window 300 high in the middle of the screen, on 20 buttons 50 high.
class ScrollViewTest : public StageTest {
protected:
    View List() {
        const auto row = [this](int) { return View().Height(50).Bind(buttons); };
        return VerticalScroll(Column({}, Repeat(20, row))).Size(200, 300).Bind(scroll);
    }

    void CountClicks() {
        for (const auto& button : buttons) button->onClick.Add(*this, [this] { ++clicks; });
    }

    /// Drags upwards and keeps the finger still on the screen.
    void PullAndHold(float distance) {
        Pointer::Press(middle);
        Pointer::Move(middle + Vec2{0, distance});
        Wait(0.5);
    }

    const Vec2 middle = canvas->Position();
    Ref<ScrollView> scroll;
    std::vector<Ref<Button>> buttons;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndIsNoClick) {
    Show(List());
    CountClicks();
    float reported = 1;
    scroll->onScrolled.Add(*this, [&](float position) { reported = position; });

    PullAndHold(70);
    Pointer::Release(Pointer::Position());
    Wait(1);
    EXPECT_NEAR(scroll->Offset(), 70, 0.1);
    EXPECT_NEAR(reported, 0.9, 0.001);
    EXPECT_EQ(clicks, 0);

    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilATapStopsIt) {
    Show(List());
    CountClicks();
    Drag(middle, middle + Vec2{0, 100});
    Wait(0.2);
    Tap(middle);
    const float stoppedAt = scroll->Offset();
    Wait(1);

    EXPECT_GT(stoppedAt, 160);
    EXPECT_EQ(scroll->Offset(), stoppedAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackAndThenNothingIsDrawn) {
    Show(List());
    PullAndHold(-200);
    EXPECT_LT(scroll->Offset(), -20);
    EXPECT_GT(scroll->Offset(), -110);
    Pointer::Release(Pointer::Position());
    Wait(1);
    EXPECT_EQ(scroll->Offset(), 0);

    Drag(middle, middle + Vec2{0, 300}, 3);
    Wait(3);
    EXPECT_EQ(scroll->Offset(), 700);
    Stage::Draw();
    Step();
    EXPECT_EQ(Stage::Draw(), nullptr);
}

TEST_F(ScrollViewTest, FollowsItsContentsLayout) {
    Show(List());
    scroll->CenterOn(buttons[10]->GetObject());
    EXPECT_EQ(buttons[10]->GetObject().Position(), middle);

    for (int i = 2; i < 20; ++i) buttons[i]->SetActive(false);
    Wait(1);
    EXPECT_EQ(scroll->Content().Height(), 300);
    EXPECT_EQ(scroll->Offset(), 0);
    EXPECT_EQ(scroll->NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, AtRestItWaitsForWhatMovesItsContentOrChangesItsLength) {
    Show(List());
    std::vector<float> reported;
    scroll->onScrolled.Add(*this, [&](float position) { reported.push_back(position); });
    Wait(1);
    ASSERT_TRUE(!IsHooked(*scroll));

    // A tween moves the content, as a task may, before the late hooks of its frame.
    Tween::MoveAnchored(scroll->Content(), {0, 140}, 0.1F);
    Step();
    ASSERT_EQ(reported.size(), 1U);
    Wait(1);
    EXPECT_FLOAT_EQ(reported.back(), 0.8F);
    EXPECT_TRUE(!IsHooked(*scroll));

    Pointer::Wheel(middle, {0, -1});
    Step();
    EXPECT_FLOAT_EQ(reported.back(), 1 - (140 + ScrollView::WheelStep) / 700);
    Wait(1);
    EXPECT_TRUE(!IsHooked(*scroll));

    // Shorter than its offset, the content springs back to its end.
    for (int i = 8; i < 20; ++i) buttons[i]->SetActive(false);
    Wait(1);
    EXPECT_EQ(scroll->Offset(), 100);
    EXPECT_TRUE(!IsHooked(*scroll));

    Drag(middle, middle + Vec2{0, -300}, 3);
    Wait(3);
    EXPECT_EQ(scroll->Offset(), 0);
    EXPECT_EQ(reported.back(), 1);
    EXPECT_TRUE(!IsHooked(*scroll));
}

TEST_F(ScrollViewTest, ARowLeavesUprightDragsAndTheWheelToThePageAroundIt) {
    Ref<ScrollView> row;
    Show(VerticalScroll(Column({}, HorizontalScroll(View().Size(900, 400)).Bind(row), Gap(400)))
             .Size(200, 300)
             .Bind(scroll));

    Pointer::Wheel(middle, {0, -1});
    EXPECT_EQ(scroll->Offset(), ScrollView::WheelStep);
    Drag(middle, middle + Vec2{-5, 30});
    EXPECT_EQ(row->Offset(), 0);

    scroll->SetOffset(0);
    Step();
    Drag(middle, middle + Vec2{-60, 5});
    EXPECT_GT(row->Offset(), 40);
    EXPECT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollViewTest, APullDownFromTheTopGoesToADraggableSheet) {
    struct Sheet : Component, IDragHandler {
        int drags = 0;
        void OnDragStart(const PointerEvent&) override { ++drags; }
    };
    Ref<Sheet> sheet;
    Show(Group(List()).Bind(sheet));

    Drag(middle, middle - Vec2{0, 50});
    EXPECT_EQ(sheet->drags, 1);
    EXPECT_EQ(scroll->Offset(), 0);

    scroll->SetOffset(300);
    Drag(middle, middle - Vec2{0, 50});
    EXPECT_EQ(sheet->drags, 1);
    EXPECT_LT(scroll->Offset(), 300);
}

}  // namespace
