/*
 * Takes a probe window through showing, hiding and destruction, and compares the hooks it logs
 * with the expected order. Probes made by the fixture write to one shared list, so a test with
 * several windows sees their hooks mixed. Other tests look at the manager's stack, which decides
 * the top window, the ads and the reported screen name. Checks without a Wait before them cover
 * what must happen within the call itself.
 */
#include <gmock/gmock.h>

#include "foundation/states/scene_controller.h"
#include "platform/scene/screen.h"
#include "support/ui_test.h"
#include "ui/windows/showable_manager.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Probe final : public DialogWindowBase {
public:
    // Borrowed from the fixture. The hooks use it unchecked, so it has to be set before the first
    // of them runs, which Make does right after the spawn.
    Calls* calls = nullptr;
    // The ad hooks count here instead of writing to the list, so they cannot disturb the expected
    // order of the other hooks.
    int adsPlaced = 0;
    int adsRemoved = 0;

private:
    void Setup() override {}
    void OnBeforeShow() override { calls->push_back("BeforeShow"); }
    void OnShown() override { calls->push_back("Shown"); }
    void OnBeforeHide() override { calls->push_back("BeforeHide"); }
    void OnHidden() override { calls->push_back("Hidden"); }
    void OnBeforeDestroy() override { calls->push_back("BeforeDestroy"); }
    void OnDisplayAds() override { ++adsPlaced; }
    void OnHideAds() override { ++adsRemoved; }
};

View ProbeView(Probe& probe, ScreenDefinition screen) {
    return WindowFrame(probe, std::move(screen), PrimaryButton("Act", {}).Width(100));
}

class ShowableTest : public UiTest {
protected:
    Ref<Probe> Make(Ref<Object> shelf = Dialogs().bottomSheetsParent, ScreenDefinition screen = "PROBE") {
        const Ref<Probe> probe = Spawn(std::move(shelf), ProbeView, std::move(screen));
        probe->calls = &calls;
        return probe;
    }

    // Waits until the show is over and then empties the list, so a test sees just the hooks of its
    // own steps. A second call in one test also drops what the first window has logged.
    Ref<Probe> MakeShown() {
        const Ref<Probe> probe = Make();
        probe->Show();
        Wait(0.3);
        calls.clear();
        return probe;
    }

    static NV_ShowableManager& Stack() { return NV_ShowableManager::instance(); }

    Calls calls;
};

TEST_F(ShowableTest, RepeatedShowsAndHidesRunEachHookOnce) {
    const auto window = Make();
    window->destroyOnClose = true;
    // Hiding a window that was never shown must do nothing: no hook may run, and destroyOnClose
    // must not destroy it.
    window->Hide();
    // The calls come 0.15 apart, so the repeats are spread over the 0.3 that MakeShown grants a
    // show.
    for (int i = 0; i < 3; ++i, Wait(0.15)) window->Show();
    EXPECT_EQ(Stack().activeWindowCount(), 1);

    window->Hide();
    window->Hide();
    EXPECT_TRUE(NV_AbstractShowable::activeWindows->empty());
    // The two registers differ during a hide: the static list drops the window at once, while the
    // manager counts it until the hide has ended.
    EXPECT_EQ(Stack().activeWindowCount(), 1);
    Wait(0.3);
    EXPECT_FALSE(window);
    EXPECT_THAT(calls, ElementsAre("BeforeShow", "Shown", "BeforeHide", "Hidden", "BeforeDestroy"));
}

TEST_F(ShowableTest, AHideDuringTheShowEndsAtOnce) {
    const auto window = Make();
    window->Show();
    window->Hide();
    EXPECT_FALSE(window->parent->GetObject().IsActive());
    Wait(0.3);
    EXPECT_THAT(calls, ElementsAre("BeforeShow", "BeforeHide", "Hidden"));
}

TEST_F(ShowableTest, AShowDuringTheHideFinishesThatWithoutDestroying) {
    const auto window = MakeShown();
    window->destroyOnClose = true;
    window->Hide();
    Wait(0.1);
    // Comes 0.1 into the hide. Hidden has to run before the new BeforeShow, so that the hooks stay
    // paired, and the reopened window must survive although destroyOnClose is set.
    window->Show();
    Wait(0.5);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parent->Alpha(), 1);
    EXPECT_EQ(Stack().activeWindowCount(), 1);
    EXPECT_THAT(calls, ElementsAre("BeforeHide", "Hidden", "BeforeShow", "Shown"));
}

TEST_F(ShowableTest, DestructionInAnyPhasePopsItAndPairsTheHooks) {
    // Reaches the three phases in turn: still showing, fully shown, and hiding.
    const std::function<void(Probe&)> phases[] = {[](Probe&) {}, [&](Probe&) { Wait(0.3); },
                                                  [&](Probe& probe) { Wait(0.3), probe.Hide(); }};
    for (const auto& reach : phases) {
        calls.clear();
        const auto window = Make();
        window->Show();
        reach(*window);
        window->GetObject().DestroyNow();
        // A window destroyed while it is still showing never gets this hook, so removing it lets
        // one expected list serve the three phases.
        std::erase(calls, "Shown");
        EXPECT_THAT(calls, ElementsAre("BeforeShow", "BeforeHide", "Hidden", "BeforeDestroy"));
        EXPECT_EQ(Stack().activeWindowCount(), 0);
    }
}

TEST_F(ShowableTest, AHidingWindowSwallowsTapsAndPlacesNoAd) {
    int taps = 0;
    Ref<Button> behind;
    Spawn(page, PrimaryButton("Behind", {}).Width(100).Bind(behind));
    const auto window = MakeShown();
    behind->onClick.Add(*this, [&] { ++taps; });
    Find("Act")->Get<Button>()->onClick.Add(*this, [&] { ++taps; });

    window->Hide();
    // Both buttons raise the same counter, so zero means that neither the hiding window's button
    // nor the one behind it got the tap.
    TapNow(Screen::Bounds().Center());
    window->TryToShowAds();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(window->adsPlaced, 0);

    window->Show();
    Tap("Act");
    EXPECT_EQ(taps, 1);
}

TEST_F(ShowableTest, ADialogClosesOncePerShowAndItsTimerEndsWithTheHide) {
    const auto window = MakeShown();
    int closings = 0;
    // Closes again from inside the event, which would raise it without end if a dialog could close
    // twice in one show.
    window->Closed.Add(*this, [&] { ++closings, window->OnCloseClicked(); });
    window->SetAutoClose(1);
    // Replaces the first timer: after the wait of 2 the window would be gone if the timer of 1
    // still ran.
    window->SetAutoClose(3);
    Wait(2);
    EXPECT_TRUE(window->IsOpen());

    window->OnCloseClicked();
    window->OnCloseClicked();
    // The old timer had 1 left when the dialog closed. Waiting 3 passes that moment, so a timer
    // that outlived the hide would close the reopened window.
    window->Show();
    Wait(3);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(closings, 1);

    window->SetCloseOnBlockerClick(false);
    TapNow({5, 5});
    EXPECT_TRUE(window->IsOpen());
    window->SetCloseOnBlockerClick(true);
    TapNow({5, 5});
    EXPECT_EQ(closings, 2);
}

TEST_F(ShowableTest, TheHighestLayerIsOnTopAndGetsTheAd) {
    const auto first = Make(), lower = Make(Dialogs().gameSettingsParent), second = Make();
    first->Show();
    // Shown later but on another parent, it does not take the top from `first`: the layer counts
    // before the order of showing.
    lower->Show();
    EXPECT_TRUE(first->IsTopWindow());
    EXPECT_EQ(first->adsRemoved, 0);

    second->Show();
    EXPECT_EQ(first->adsRemoved, 1);
    second->Hide();
    EXPECT_EQ(first->adsPlaced, 1);
    EXPECT_EQ(lower->adsPlaced, 0);
}

TEST_F(ShowableTest, ScreenViewsFollowTheTopWindow) {
    *SceneController::currentScene = GameScene::Home;
    SceneController::OnSceneChangeRequest->Raise(GameScene::Home);
    // A name replaces the type for CONFIRMATION but not for RULES, names are reported in lower
    // case, and OTHER leaves the scene's own name in place.
    const std::pair<ScreenDefinition, const char*> cases[] = {{{ScreenType::RULES, "Ignored"}, "rules"},
                                                              {ScreenType::CONFIRMATION, "confirmation"},
                                                              {{ScreenType::CONFIRMATION, "QUIT"}, "quit"},
                                                              {"Custom", "custom"},
                                                              {ScreenType::OTHER, "home"}};
    for (const auto& [screen, reported] : cases) {
        const auto window = Make(Dialogs().bottomSheetsParent, screen);
        window->Show();
        EXPECT_EQ(UserData::userStats().GetCurrentScreen(), reported);
        window->Hide();
        EXPECT_EQ(UserData::userStats().GetCurrentScreen(), "home");
    }
    EXPECT_EQ(TimesLogged("is marked as Custom Screen"), 1);
}

TEST_F(ShowableTest, AWindowThatASceneChangeTookOffTheStackIsPoppedQuietly) {
    const auto hiding = MakeShown(), open = MakeShown(), unknown = Make();
    // One window is now in the middle of its hide and the other fully open, so the scene change
    // empties the stack under both. Each later pop then finds its window gone and must not log
    // that.
    hiding->Hide();
    SceneController::OnSceneChangeRequest->Raise(GameScene::GamePlay);
    EXPECT_EQ(Stack().activeWindowCount(), 0);
    Wait(0.5);
    open->Hide();
    Wait(0.5);
    EXPECT_EQ(TimesLogged("Attempt of poping unregistered active window"), 0);

    // Only the first pop after the change was expected, and a window that nobody pushed is still reported.
    Stack().PopWindow(*hiding);
    Stack().PopWindow(*unknown);
    EXPECT_EQ(TimesLogged("Attempt of poping unregistered active window"), 2);
}

TEST_F(ShowableTest, AWindowOverAPopupDoesNotDimAgain) {
    DialogCanvasController::RequestErrorPrompt("First");
    const auto window = MakeShown();
    EXPECT_EQ(window->blocker->Alpha(), 0);
    window->Hide();
    // Checked again because the hide must not bring up a dimming that the show left out.
    EXPECT_EQ(window->blocker->Alpha(), 0);
}

}  // namespace
}  // namespace Norvik
