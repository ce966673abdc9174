#include "table/dragging/follow_target.h"

#include <functional>

#include "support/stage_test.h"

namespace {

/// A follower on the canvas, and its target two levels down in another corner.
class FollowTargetTest : public StageTest {
protected:
    FollowTargetTest() {
        frame = Show(Group(View("Holder")
                               .Size(200, 100)
                               .At(Anchor::BottomLeft, {150, 120})
                               .Children(View("Target").Size(74, 104).At(Anchor::TopRight))));
        target = frame->Find("Holder/Target");
        glow = Show(View("Glow").Size(74, 104).At(Anchor::TopLeft).With<FollowTarget>([&](FollowTarget& follower) {
            follower.target = target;
        }));
        Step();
    }

    bool IsOnTarget() const {
        return (glow->Position() - target->Position()).Length() < 0.01F &&
               std::abs(glow->WorldRotation() - target->WorldRotation()) < 0.01F;
    }

    Ref<Object> frame, target, glow;
};

TEST_F(FollowTargetTest, RestsOnceOnItsTargetAndFollowsEveryKindOfMoveInTheSameFrame) {
    ASSERT_TRUE(IsOnTarget());
    EXPECT_TRUE(!IsHooked(*glow->Get<FollowTarget>()));

    const Ref<Object> elsewhere = Show(View("Elsewhere").Size(50, 50).At(Anchor::Center).Rotation(30));
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"moved", [&] { target->SetAnchoredPosition({-20, -10}); }},
             {"turned", [&] { target->SetRotation(12); }},
             {"scaled holder", [&] { target->Parent()->SetScale(0.8F); }},
             {"resized holder", [&] { target->Parent()->SetSize({260, 140}); }},
             {"new anchors", [&] { target->SetAnchor(Anchor::BottomLeft); }},
             {"new pivot of the holder", [&] { target->Parent()->SetPivot(Anchor::TopLeft); }},
             {"placed by a layout", [&] { target->Place(0, 30, 74); }},
             {"moved holder", [&] { target->Parent()->SetPosition({90, 300}); }},
             {"new parent", [&] { target->SetParent(elsewhere.Get(), Keep::LocalPlace); }},
             {"moved follower's parent", [&] { glow->SetParent(elsewhere.Get(), Keep::LocalPlace); }},
             {"new screen", [&] { UseDevice(DeviceKind::Tablet); }},
         }) {
        SCOPED_TRACE(c.name);
        c.move();
        Step();
        EXPECT_TRUE(IsOnTarget());
        Step();
        EXPECT_TRUE(!IsHooked(*glow->Get<FollowTarget>()));
    }
}

TEST_F(FollowTargetTest, CatchesUpWhenEnabledAgainAfterTheTargetMovedWithoutIt) {
    glow->Get<FollowTarget>()->SetEnabled(false);
    target->SetAnchoredPosition({-40, -30});
    Step(3);
    EXPECT_FALSE(IsOnTarget());

    glow->Get<FollowTarget>()->SetEnabled(true);
    Step();
    EXPECT_TRUE(IsOnTarget());
}

}  // namespace
