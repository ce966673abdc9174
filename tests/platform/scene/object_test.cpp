/*
 * Checks the life of scene objects: the order of their hooks, what becomes of tasks and tweens
 * when an object is hidden or destroyed, scene changes, and the geometry of rectangles. Probe
 * components write their hooks into a diary that the fixture owns, and a test reads and empties it
 * after each stage of its story. Much depends on what happens at once and what waits for the next
 * frame, so the places of Step and Read matter.
 */
#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;

/// Writes its hooks into a diary.
class Probe : public Component {
public:
    Probe(std::string name, std::string& diary) : name(std::move(name)), diary(diary) {}

    // Longer than the tests run, so a task made from it ends only by being cancelled.
    Task<> Sleep() { co_await Seconds(100); }
    void WantFrames(bool wanted) { SetWantsFrames(wanted); }

    std::function<void()> onFrame;
    std::function<void()> onDestroyed;

private:
    void Note(const char* hook) { diary += name + ':' + hook + ' '; }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        if (onDestroyed) onDestroyed();
    }
    void OnFrame() override {
        if (onFrame) onFrame();
    }

    std::string name;
    std::string& diary;
};

struct Diary {
    std::string diary;  // a base class, so that it outlives the stage
};

class ObjectTest : protected Diary, public StageTest {
protected:
    View Probed(const std::string& name) { return View(name).Add<Probe>(name, diary); }
    // Empties the diary as well, so the next expectation sees only what happened since.
    std::string Read() { return std::exchange(diary, {}); }
};

TEST_F(ObjectTest, HooksFollowActivityAndDestruction) {
    const Ref<Object> a = Spawn(Probed("a").Children(Probed("b").Hidden(), Probed("never").Hidden()));
    // Creation and enabling happen at once, while start waits for a frame. Hidden children get no
    // hooks at all, and "never" stays out of the diary to the end.
    EXPECT_EQ(Read(), "a:created a:enabled ");
    a->Find("b")->SetActive(true);
    Step();
    EXPECT_EQ(Read(), "b:created b:enabled a:start b:start ");

    a->SetActive(false);
    a->SetActive(true);
    a->Destroy();
    // Destroy has left no trace yet: it takes effect in the next frame, and until then the
    // reference still holds. Switching off and on again repeats neither created nor start.
    EXPECT_EQ(Read(), "a:disabled b:disabled a:enabled b:enabled ");
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(Read(), "a:disabled a:destroyed b:disabled b:destroyed ");
    EXPECT_FALSE(a);
}

TEST_F(ObjectTest, ARoutineStopsWithDeactivationButAPlainTaskOnlyWithDestruction) {
    const Ref<Object> parent = Show(Group(Probed("a")));
    const Ref<Probe> probe = parent->GetInChildren<Probe>();
    const Task<> task = probe->Sleep();
    const Task<> routine = probe->StartRoutine(probe->Sleep());

    parent->SetActive(false);
    EXPECT_TRUE(routine.IsCancelled());
    EXPECT_TRUE(task.IsRunning());
    // A routine begun on an inactive object is cancelled at once rather than left waiting for the
    // object to return.
    EXPECT_TRUE(probe->StartRoutine(probe->Sleep()).IsCancelled());
    parent->DestroyNow();
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(ObjectTest, HooksMayThrowAndDestroyWhatIsRunningThem) {
    const Ref<Object> root = Show(Group(Probed("thrower"), Probed("killer"), Probed("victim")));
    const auto probes = root->GetAllInChildren<Probe>();
    probes[0]->onFrame = [] { throw std::runtime_error("broken"); };
    probes[1]->onFrame = [&] { probes[1]->GetObject().DestroyNow(); };
    // The killer's hook destroys its own object, and that destruction destroys the root with the
    // other two, all while the frame hooks are being run. The killer must not be destroyed a
    // second time as part of the root.
    probes[1]->onDestroyed = [&] { root->DestroyNow(); };
    probes[2]->onFrame = [] { ADD_FAILURE() << "ran after its destruction"; };
    Read();
    Step(2);
    // One report from two steps: the thrower ran in the first frame and was gone by the second.
    EXPECT_THAT(TakeUnhandled(), ElementsAre("runtime_error: broken"));
    EXPECT_EQ(Read(),
              "killer:disabled killer:destroyed thrower:disabled thrower:destroyed victim:disabled victim:destroyed ");
}

TEST_F(ObjectTest, AFrameHookThatSwitchedItselfOffRunsAgainOnceAskedAndOnlyOnceAFrame) {
    const Ref<Probe> probe = Show(Probed("a"))->Get<Probe>();
    int frames = 0;
    probe->onFrame = [&] {
        ++frames;
        probe->WantFrames(false);
    };
    Step(3);
    EXPECT_EQ(frames, 1);

    probe->WantFrames(true);
    probe->onFrame = [&] {
        ++frames;
        // Off and on again within its own pass: it stays on the list, once.
        probe->WantFrames(false);
        probe->WantFrames(true);
    };
    Step(3);
    // One frame from before and one for each of the three steps. More would mean the probe was
    // listed twice, fewer that it had dropped off the list.
    EXPECT_EQ(frames, 4);

    // While its object is hidden it takes no frames.
    probe->onFrame = [&] { ++frames; };
    probe->SetActive(false);
    Step();
    probe->SetActive(true);
    Step(2);
    EXPECT_EQ(frames, 6);
}

TEST_F(ObjectTest, AHeldSceneLoadReplacesAllButWhatIsKept) {
    Scenes::Register("Next", [] { Object::Create("Fresh"); });
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("Next", Scenes::Activation::Held);
    Step(3);
    // A held load gets ready but leaves the old scene standing, as the canvas shows, until
    // activation is allowed.
    EXPECT_EQ(load->Progress(), SceneLoad::Ready);
    EXPECT_TRUE(canvas);

    load->AllowActivation();
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(Object::Roots(), ElementsAre(kept, Object::FindInScene("Fresh")));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenMoved) {
    canvas->Get<Canvas>()->SetScaleFactor(2);
    const Ref<Object> filled = Show(View().Fill({10, 20, 30, 40}));
    // Margins run top, right, bottom, left and are doubled by the scale factor. The left edge is
    // at 2 * 40 = 80 and the bottom at 2 * 30 = 60; the right and top lie 40 and 20 inside a
    // screen of 412 by 892.
    EXPECT_EQ(filled->WorldRect(), (Rect{{80, 60}, {372, 872}}));
    EXPECT_EQ(filled->Margins(), Insets(10, 20, 30, 40));

    const Ref<Object> card = Show(View().Size(10, 20).At(Anchor::TopRight, {-5, -5}));
    const Rect place{{382, 842}, {402, 882}};
    EXPECT_EQ(card->WorldRect(), place);
    // The new parent is turned and scaled, so the card's local values must change for its place on
    // screen to stay. The small tolerance is for rounding.
    card->SetParent(Show(View().Rotation(90).Scale(0.5)).Get());
    EXPECT_LT((card->WorldRect().min - place.min).Length() + (card->WorldRect().max - place.max).Length(), 0.01);
}

TEST_F(ObjectTest, TweensWaitRepeatAndDieWithTheirObject) {
    const Ref<Object> object = Show(View().Hidden());
    int completions = 0;
    Tween::Scale(object, 3, 1).Delayed(1).PingPong().OnComplete([&] {
        ++completions;
        EXPECT_FALSE(Tween::IsTweening(object));
    });
    Wait(0.5);
    // Set during the delay, to show that the tween takes its start value when it begins to move.
    // At 1.5 s it is halfway from 2 to 3; at 3 s it has gone there and back.
    object->SetScale(2);
    Wait(1);
    EXPECT_NEAR(object->Scale().x, 2.5, 0.01);
    Wait(1.5);
    EXPECT_EQ(object->Scale().x, 2);
    EXPECT_EQ(completions, 1);

    object->SetRotation(350);
    // Turns the short way, 20 degrees through 360, so halfway it stands at 0 and not at 180.
    Tween::Rotate(object, 10, 1).OnComplete([&] { ++completions; });
    Wait(0.5);
    EXPECT_NEAR(object->Rotation(), 0, 0.01);
    // The first call destroys the object from inside its own tween. Neither this tween nor the
    // rotation still under way may report completion.
    Tween::Value(object, 0, 1, 1, [&](float) { object->DestroyNow(); }).OnComplete([&] { ++completions; });
    Wait(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
