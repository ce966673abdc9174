#include <gmock/gmock.h>

#include "platform/scene/tween.h"
#include "platform/widgets/controls/scroll_view.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RobotTest : public StageTest {
protected:
    /// A button that notes its `label` when it is clicked.
    View Control(std::string name, std::string label = {}) {
        return Box(Color::White()).Name(name).Size(74, 104).With<Button>([&](Button& button) {
            button.onClick.Add(*this, [this, note = label.empty() ? name : label] { clicks.push_back(note); });
        });
    }

    std::vector<std::string> clicks;
};

struct DragRecorder : Component, IDragHandler, IDropHandler {
    void OnDrop(const PointerEvent& event) override { dropped = event.dragged; }
    Ref<Object> dropped;
};

TEST_F(RobotTest, TapsTheUncoveredStripOfEachOverlappingCard) {
    Show(Group(Repeat(3, [&](int i) { return Control(std::to_string(i)).At(Anchor::Center, Vec2(16 * i, 0)); })));
    for (const char* name : {"0", "1", "2"}) Tap(name);
    EXPECT_THAT(clicks, ElementsAre("0", "1", "2"));
}

TEST_F(RobotTest, PrefersTheTopMostAndTellsTwinsApartByPath) {
    Show(Group(Group(Control("Close", "store")).Name("Header")).Name("Store").At(Anchor::Center, {0, 200}).Layer(5));
    Show(Group(Control("Close", "menu")).Name("Menu"));
    for (const char* name : {"Close", "Menu/Close", "Store/Close"}) Tap(name);
    EXPECT_THAT(clicks, ElementsAre("store", "menu", "store"));
}

TEST_F(RobotTest, WaitsForTransitionsAndNamesWhatIsInTheWay) {
    const Ref<Object> play = Show(Control("Play").At(Anchor::Center, {0, -2000}));
    Tween::MoveAnchored(play, {}, 0.5F);
    Tap("Play");
    EXPECT_THAT(clicks, ElementsAre("Play"));

    const Ref<Object> curtain = Show(Box(Color::Black()).Name("Curtain").Fill().Solid());
    EXPECT_THAT([&] { Tap("Play"); }, ThrowsMessage<DriveError>(HasSubstr("Canvas/Curtain is in the way")));
    curtain->DestroyAfter(1);
    play->Get<Button>()->SetInteractable(false);
    EXPECT_THAT([&] { Tap("Play"); }, ThrowsMessage<DriveError>(HasSubstr("switched off")));
    EXPECT_THAT([&] { Tap("Pause"); }, ThrowsMessage<DriveError>(HasSubstr("not on the screen")));
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(RobotTest, TapsABackdropBesideItsDialogAndALabelThroughItsButton) {
    Show(Control("Backdrop").Size(400, 400).Children(Control("Ok").Children(Label({}, "OK").Name("Caption"))));
    Tap("Backdrop");
    Tap("Caption");
    EXPECT_THAT(clicks, ElementsAre("Backdrop", "Ok"));
}

TEST_F(RobotTest, DropsOneObjectOnAnother) {
    const Ref<Object> card = Show(Control("Card").Add<DragRecorder>().At(Anchor::Bottom));
    const Ref<Object> pile = Show(Control("Pile").Add<DragRecorder>());
    robot.Drag("Card", "Pile");
    EXPECT_EQ(pile->Get<DragRecorder>()->dropped, card);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RobotTest, ScrollsByExactlyThatManyPointsAlongTheListsOwnAxis) {
    UseDevice(DeviceKind::Tablet);
    const auto item = [&](int i) { return Control(std::to_string(i)); };
    Ref<ScrollView> column;
    Ref<ScrollView> row;
    Show(VerticalScroll(Column({}, Repeat(20, item))).Name("List").Size(200, 300).Bind(column));
    Show(HorizontalScroll(Row({}, Repeat(20, item))).Name("Shelf").Size(200, 104).At(Anchor::Left).Bind(row));

    robot.Scroll("List", 900);
    robot.Scroll("List", -30);
    robot.Scroll("Shelf", 120);
    EXPECT_NEAR(column->Offset(), 870, 1);
    EXPECT_NEAR(row->Offset(), 120, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RobotTest, SeesOnlyWhatShows) {
    Show(Group(Control("Gems").At(Anchor::TopLeft).Children(Label({}, "<b>100</b> gems")), Control("Hidden").Hidden(),
               Control("Faded").Alpha(0), Control("Away").At(Anchor::Center, {900, 0}))
             .Fill());

    robot.Expect("Gems", "100 gems");
    robot.Expect("Gems", "100");
    EXPECT_THAT([&] { robot.Expect("Gems", "10"); }, ThrowsMessage<DriveError>(HasSubstr("shows \"100 gems\"")));
    for (const char* name : {"Hidden", "Faded", "Away"}) robot.Absent(name);
    EXPECT_THROW(robot.Absent("Gems"), DriveError);
    EXPECT_THROW(robot.Until("Hidden", 1), DriveError);
    EXPECT_THAT(Sight::Tree(), ElementsAre("Canvas [0,0 412x892]", "Canvas/Gems [0,0 74x104] \"100 gems\" tap"));
}

}  // namespace
