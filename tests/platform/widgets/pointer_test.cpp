#include "support/stage_test.h"

namespace {

class Recorder : public Component,
                 public IPressHandler,
                 public IClickHandler,
                 public IDragHandler,
                 public IDropHandler {
public:
    explicit Recorder(std::string& diary) : diary(diary) {}

private:
    void Note(const char* event) { diary += GetObject().Name() + ':' + event + ' '; }
    void OnPress(const PointerEvent&) override { Note("press"); }
    void OnRelease(const PointerEvent&) override { Note("release"); }
    void OnClick(const PointerEvent&) override { Note("click"); }
    void OnDragStart(const PointerEvent&) override { Note("start"); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }

    std::string& diary;
};

class PointerTest : public StageTest {
protected:
    View Recorded(std::string name) { return View(std::move(name)).Size(100).Solid().Add<Recorder>(diary); }
    std::string Read() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(PointerTest, ADragDropsBeforeItEndsAndIsNeverAClick) {
    const Vec2 card = Show(Recorded("card"))->Position();
    const Vec2 pile = Show(Recorded("pile").At(Anchor::Top, {0, -100}))->WorldRect().Center();

    Drag(card, card + Vec2{3, 3});
    EXPECT_EQ(Read(), "card:press card:release card:click ");
    Drag(card, pile);
    EXPECT_EQ(Read(), "card:press card:start card:release pile:drop card:end ");

    Pointer::Press(card);
    Pointer::Move(pile);
    Stage::Pause(true);
    Pointer::Release(pile);
    EXPECT_EQ(Read(), "card:press card:start card:release card:end ");
}

TEST_F(PointerTest, DraggingFromAButtonMovesWhatHoldsIt) {
    Ref<Button> button;
    const Vec2 center = Show(Recorded("list").Children(View().Size(20).Bind(button)))->Position();
    button->onClick.Add(*this, [&] { diary += "button:click "; });

    Tap(center + Vec2{20, 0});  // outside the button, but within a finger's reach
    EXPECT_EQ(Read(), "button:click ");
    Drag(center, center + Vec2{15, 0});
    EXPECT_EQ(Read(), "list:start list:release list:drop list:end ");
    EXPECT_EQ(button->GetState(), Selectable::State::Normal);
}

TEST_F(PointerTest, LayersMasksAndGroupsDecideWhatIsHit) {
    Ref<AlphaGroup> group;
    const Vec2 center = Show(Recorded("lifted").Layer(5).Bind(group))->Position();
    Show(Recorded("back"));
    Show(Group(Recorded("clipped")).Size(10).Clip());
    const auto tapped = [&](Vec2 offset) {
        Tap(center + offset);
        return Read().substr(0, 4);
    };

    EXPECT_EQ(tapped({0, 0}), "lift");
    group->SetInteractable(false);
    EXPECT_EQ(tapped({0, 0}), "");
    group->SetBlocksTouches(false);
    EXPECT_EQ(tapped({0, 0}), "clip");
    EXPECT_EQ(tapped({20, 0}), "back");
}

}  // namespace
