/*
 * Checks that a very long text in a scroll view exposes and draws only the part in sight. One test
 * uses many short lines, the other a single line without a space to break at.
 */
#include "platform/widgets/long_text.h"

#include <gmock/gmock.h>

#include "platform/widgets/controls/scroll_view.h"
#include "support/stage_test.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

class LongTextTest : public StageTest {
protected:
    LongTextTest() { Show(VerticalScroll(Column({}, LongTextView({}).Bind(log))).Size(200, 300).Bind(scroll)); }

    Ref<LongText> log;
    Ref<ScrollView> scroll;
};

TEST_F(LongTextTest, DrawsOnlyWhatIsInSightAndReachesItsLastLine) {
    for (int i = 0; i < 5000; ++i) log->Append("<b>WWW WWW WWW WWW WWW</b> " + std::to_string(i) + "\n");
    Step();
    EXPECT_THAT(log->VisibleText(), StartsWith("WWW WWW WWW WWW WWW 0\n"));
    // Five to nine batches for 5000 lines: the count must not grow with the length of the text.
    EXPECT_THAT(Stage::Draw()->batches.size(), testing::AllOf(testing::Gt(4u), testing::Lt(10u)));

    // 0 is the lower end of the scroll range.
    scroll->SetNormalizedPosition(0);
    Wait(1.5);
    EXPECT_THAT(log->VisibleText(), EndsWith(" 4999\n"));
    EXPECT_EQ(scroll->NormalizedPosition(), 0);
    Stage::Draw();
    Step();
    EXPECT_EQ(Stage::Draw(), nullptr);

    log->SetText("");
    Wait(1.5);
    EXPECT_EQ(log->VisibleText(), "");
    EXPECT_EQ(scroll->Range(), 0);
}

TEST_F(LongTextTest, OneEndlessLineNeedsNoHugeTexture) {
    // The single leading byte puts the two-byte letters at odd offsets, so a cut at an even offset
    // would split one.
    std::string line = "x";
    for (int i = 0; i < 50'000; ++i) line += "é";
    log->SetText(line);
    Step();

    EXPECT_THAT(log->VisibleText(), EndsWith("é\n"));
    for (const DrawBatch& batch : Stage::Draw()->batches) EXPECT_LT(batch.texture->Height(), 2048);
}

}  // namespace
