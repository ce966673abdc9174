#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/static.h"
#include "platform/scene/tween.h"
#include "platform/widgets/widget.h"
#include "ui/windows/screen_definition.h"

namespace Norvik::inline UI {

/// A swipe is named after the direction in which the panel moves.
enum class TransitionAnimation { None, SwipeLeft, SwipeRight, SwipeTop, SwipeBottom, Fade };

/// The base of every window: its transitions, its backdrop and its place on the window stack.
///
/// The hooks run in this order: `OnCreated`; `Setup` at the end of the first frame; for each show `OnBeforeShow`,
/// `OnShown` (unless the hide came first), `OnBeforeHide`, `OnHidden`; and `OnBeforeDestroy` last.
class NV_AbstractShowable : public Component {
public:
    /// Those between the start of their show and the start of their hide, in the order shown.
    static inline Static<std::vector<Ref<NV_AbstractShowable>>> activeWindows;
    static inline Static<Event<>> OnActiveWindowsChanged;

    /// Does nothing on an open window. A running hide is finished first, and the window is not destroyed by it.
    void Show();
    /// Does nothing unless the window is open. From here on it swallows taps.
    void Hide();

    /// The last show has completed, and no hide has since.
    bool Shown() const { return shown; }
    /// From the start of a show to the start of the hide.
    bool IsOpen() const { return phase == Phase::Showing || phase == Phase::Shown; }
    bool animatingShowing() const { return phase == Phase::Showing; }
    bool animatingHiding() const { return phase == Phase::Hiding; }

    bool IsTopWindow() const;
    /// Lets the window place its ad, if it is the top window and open.
    void TryToShowAds();
    void HideAds() { OnHideAds(); }

    Object& parentRect() const { return innerParent->GetObject(); }
    /// Of the screen.
    float widthInPoints() const { return ScreenInPoints().x; }
    float heightInPoints() const { return ScreenInPoints().y; }

    ScreenDefinition screenDefinition;
    Ref<AlphaGroup> parent;       ///< The content root, active only from a show to the end of the hide.
    Ref<AlphaGroup> innerParent;  ///< What the swipes move.
    Ref<AlphaGroup> blocker;      ///< The backdrop; optional.
    bool showOnStart = false;
    bool destroyOnClose = false;
    TransitionAnimation showTransitionAnimation = TransitionAnimation::Fade;
    float showAnimationDuration = 0.2F;
    TransitionAnimation hideTransitionAnimation = TransitionAnimation::Fade;
    float hideAnimationDuration = 0.2F;

protected:
    void OnCreated() override;
    virtual void Setup() = 0;
    virtual void OnBeforeShow() {}
    virtual void OnShown() {}
    virtual void OnBeforeHide() {}
    virtual void OnHidden() {}
    virtual void DestroyObject();
    virtual void OnBeforeDestroy() {}
    virtual void OnDisplayAds() {}
    virtual void OnHideAds() {}

    /// Ends a running hide at once, and does not destroy the window.
    void FinishHide();

    /// The parts of the screen that a notch or a system bar covers.
    Insets UnsafeRimInPoints() const;
    float PixelsPerPoint() const;

private:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    /// At the start of each show and hide, for a base class whose bookkeeping no override of a hook may skip.
    virtual void OnOpenChanged(bool /*open*/) {}

    void OnStart() final { SetUpAtEndOfFrame(); }
    void OnDestroyed() final;

    Task<> SetUpAtEndOfFrame();
    Vec2 ScreenInPoints() const;
    /// How far a swipe takes the panel.
    Vec2 Travel(TransitionAnimation transition) const;
    void FixInitialPosition(TransitionAnimation transition, bool showing);
    void FadeBlocker(float alpha, float seconds);

    void AnimateShow();
    void OnAnimateShowCompleted();
    void BeginHide();
    void AnimateHide();
    void OnAnimateHideCompleted();

    Phase phase = Phase::Hidden;
    bool shown = false;
    bool dims = true;  // not over a popup, which has dimmed the screen already
    Tween transitionTween;
    Tween blockerTween;
};

}  // namespace Norvik::inline UI
