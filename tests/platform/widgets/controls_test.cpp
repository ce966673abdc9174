/*
 * Works toggles, sliders and dropdowns as a finger would, by taps and drags at places taken from
 * the laid-out objects. Listeners collect the reported changes in order, so a missing, repeated or
 * needless notification fails a test as surely as a wrong final value.
 */
#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "platform/widgets/controls/dropdown.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/toggle.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;

class ControlsTest : public StageTest {
protected:
    /// Inside a mask that is no larger than the control.
    Ref<Dropdown> ShowDropdown(Vec2 anchor, int optionCount) {
        Ref<Dropdown> dropdown;
        // Bound before the children are added, because the next line already needs the component
        // to reach its caption.
        View control = View().Fill().Bind(dropdown);
        control.Children(Label({}).Bind(dropdown->caption));
        std::vector<std::string> options;
        for (int i = 0; i < optionCount; ++i) options.push_back("Level " + std::to_string(i));
        dropdown->SetOptions(options);
        Show(Group(std::move(control)).Size(200, 44).At(anchor).Clip());
        return dropdown;
    }

    Vec2 CenterOf(std::string_view name) const { return canvas->Find(name)->WorldRect().Center(); }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> toggles;
    Show(Row({}, Repeat(2, [&](int i) { return View("T" + std::to_string(i)).Size(50).Bind(toggles); })).Bind(group));
    std::vector<std::string> changes;
    for (const auto& toggle : toggles) {
        toggle->SetGroup(group);
        // The listener refers to the element inside the vector, so toggles must not grow after
        // this.
        toggle->onChanged.Add(*this,
                              [&](bool on) { changes.push_back(toggle->GetObject().Name() + (on ? "+" : "-")); });
    }

    for (const char* name : {"T0", "T1", "T1"}) Tap(CenterOf(name));
    // The old toggle reports off before the new one reports on. The second tap on T1 reports
    // nothing, since the group does not let its last toggle go off.
    EXPECT_THAT(changes, ElementsAre("T0+", "T0-", "T1+"));
    EXPECT_EQ(group->Selected(), toggles[1]);

    group->SetAllowsSwitchOff(true);
    toggles[0]->SetInteractable(false);
    for (const char* name : {"T1", "T0"}) Tap(CenterOf(name));
    EXPECT_FALSE(group->Selected());
}

TEST_F(ControlsTest, ASliderStepsThroughWholeNumbersUnderTheFinger) {
    Ref<Slider> slider;
    Show(SliderView(View(), View("Fill"), View("Handle").Size(20)).Width(220).Bind(slider));
    slider->SetRange(0, 4);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onChanged.Add(*this, [&](float value) { values.push_back(value); });

    const Vec2 start = CenterOf("Handle");
    // A drag straight up, though it starts well along the track, must leave the value alone: the
    // expected values hold nothing from it.
    Drag(start + Vec2{100, 0}, start + Vec2{100, 80});
    Drag(start, start + Vec2{300, 0}, 30);
    Tap(start + Vec2{60, 0});

    // The handle can travel 220 - 20 = 200, so a whole number is 50 wide. The long drag passes 1
    // to 4 and is held at 4 beyond the end; the tap at 60 is 1.2 steps along and rounds to 1.
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, 1));
    EXPECT_EQ(CenterOf("Handle"), start + Vec2(50, 0));
    EXPECT_EQ(canvas->Find("Fill")->Width(), 50);
}

TEST_F(ControlsTest, ADropdownsListEscapesMasksAndClosesOnAnyTap) {
    const Ref<Dropdown> dropdown = ShowDropdown(Anchor::Center, 3);
    std::vector<int> picks;
    dropdown->onChanged.Add(*this, [&](int index) { picks.push_back(index); });

    Tap(canvas->Position());
    // The list hangs directly below the control and so lies wholly outside the mask around it, yet
    // its options must still take taps.
    EXPECT_EQ(canvas->Find("DropdownList")->WorldRect().max.y, dropdown->GetObject().WorldRect().min.y);
    Tap(CenterOf("Option2"));
    EXPECT_EQ(dropdown->caption->GetText(), "Level 2");
    EXPECT_FALSE(canvas->Find("DropdownList"));

    Tap(canvas->Position());
    ASSERT_TRUE(dropdown->IsOpen());
    // A tap away from the list closes it without choosing, so picks gains nothing.
    Tap({5, 5});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(picks, ElementsAre(2));

    dropdown->Open();
    dropdown->SetActive(false);
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->SetOptions({"Only"});
    // The earlier choice, index 2, does not exist among the new options, so nothing is selected.
    EXPECT_EQ(dropdown->Value(), std::nullopt);
}

TEST_F(ControlsTest, ALongListStaysOnScreenAndShowsTheSelection) {
    const Ref<Dropdown> dropdown = ShowDropdown(Anchor::Bottom, 60);
    // Far down the list and with the control at the bottom edge, so the list must both find room
    // on the screen and scroll to the selection.
    dropdown->SetValue(50);
    Tap(dropdown->GetObject().Position());

    const Rect list = canvas->Find("DropdownList")->WorldRect();
    EXPECT_EQ(list.Intersection(Screen::Bounds()), list);
    EXPECT_TRUE(list.Contains(CenterOf("Option50")));
    Tap(CenterOf("Option49"));
    EXPECT_EQ(dropdown->Value(), 49);
}

}  // namespace
