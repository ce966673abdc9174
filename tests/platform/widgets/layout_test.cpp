/*
 * Checks the sizes and places that rows, columns, grids and labels arrive at, and that the stage
 * draws again only when something visible has changed. Spans turns laid-out children into starts
 * and lengths relative to their parent, so the expected numbers can be worked out from padding,
 * gaps and widths alone.
 */
#include <gmock/gmock.h>

#include "platform/scene/tween.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;
using LayoutTest = StageTest;
using Span = std::pair<float, float>;

/// Each child's start and length, from the parent's left or top edge.
std::vector<Span> Spans(const Object& parent, int axis) {
    std::vector<Span> spans;
    for (const Ref<Object>& child : parent.Children()) {
        const Rect rect = child->WorldRect();
        // World y grows upwards, so the distance from the top is taken between the upper edges.
        const float start = axis == 0 ? rect.min.x - parent.WorldRect().min.x : parent.WorldRect().max.y - rect.max.y;
        if (child->IsActive()) spans.emplace_back(start, rect.Size()[axis]);
    }
    return spans;
}

TEST_F(LayoutTest, ARowSharesItsRoomWithinTheLimitsOfItsItems) {
    const auto row = Show(Row({.padding = 10, .gap = 10, .width = 300}, View().Size(50, 30), View().Hidden().Size(99),
                              View().Flex().MaxWidth(20), View().Flex(), View().Flex(2).Height(10)));
    // Padding, three gaps and the fixed 50 leave 200 of the 300. Shares of 1, 1 and 2 would be 50,
    // 50 and 100, but the first stops at 20, so the other two split 180 into 60 and 120. The
    // hidden child takes neither room nor a gap.
    EXPECT_THAT(Spans(*row, 0), ElementsAre(Span{10, 50}, Span{70, 20}, Span{100, 60}, Span{170, 120}));
    EXPECT_EQ(Spans(*row, 1).back(), (Span{20, 10}));
    EXPECT_EQ(row->Height(), 50);
}

TEST_F(LayoutTest, AGridFitsItsColumnsToItsWidth) {
    const auto grid =
        Show(Grid({.gap = 10, .minCellWidth = 100}, Repeat(3, [](int i) { return View().MinHeight(10.0F * (i + 1)); }))
                 .Width(250));
    // Two columns of at least 100 and a gap fit into 250, three do not; each gets (250 - 10) / 2 =
    // 120. A row is as high as its tallest cell, so the first is 20 high and the second starts at
    // 20 + 10 = 30.
    EXPECT_THAT(Spans(*grid, 0), ElementsAre(Span{0, 120}, Span{130, 120}, Span{0, 120}));
    EXPECT_THAT(Spans(*grid, 1), ElementsAre(Span{0, 20}, Span{0, 20}, Span{30, 30}));
}

TEST_F(LayoutTest, AWrappedTextPushesItsNeighboursInTheSameFrameUnlessTheLayoutIsOff) {
    Ref<Text> text;
    Ref<Object> below;
    const auto column =
        Show(Column({.width = 120}, Row({}, Label({}, "One").Bind(text)), View().Height(10).Bind(below)));
    const float line = column->Height() - 10;

    text->SetText("One line is not enough for this");
    // The label sits in a row inside the column, so a single frame must carry its new height up
    // through both layouts.
    Step();
    EXPECT_GT(column->Height(), 2 * line);
    EXPECT_EQ(below->WorldRect().min.y, column->WorldRect().min.y);
    EXPECT_FALSE(text->Overflows());

    const Vec2 place = below->AnchoredPosition();
    column->Get<LinearLayout>()->SetEnabled(false);
    text->SetText("One");
    Step();
    // With the column's layout off, the shorter text must not pull the neighbour back up.
    EXPECT_EQ(below->AnchoredPosition(), place);
}

TEST_F(LayoutTest, ALabelShrinksToItsLimitAndThenReportsTheOverflow) {
    const auto label = Show(Label({}, "Weiterspielen").OneLine().Width(90));
    EXPECT_FALSE(label->Get<Text>()->Overflows());
    label->SetWidth(40);
    EXPECT_TRUE(label->Get<Text>()->Overflows());
}

TEST_F(LayoutTest, OnlyAVisibleChangeIsDrawn) {
    const auto shown = Show(Column({}, Label({}, "Still"), Box(Color::Black(), 4).Height(10)));
    const auto hidden = Show(Box(Color::Black()).Hidden());
    EXPECT_TRUE(Stage::Draw());

    // Changes that cannot be seen: a tween on a hidden object, and a text set to what it already
    // says. Draw must then return null.
    Tween::Scale(hidden, 2, 1);
    shown->GetInChildren<Text>()->SetText("Still");
    Step(3);
    EXPECT_FALSE(Stage::Draw());
    shown->SetActive(false);
    // Hiding the last visible thing is itself a change, so a list comes back, but an empty one.
    EXPECT_TRUE(Stage::Draw()->vertices.empty());
}

}  // namespace
