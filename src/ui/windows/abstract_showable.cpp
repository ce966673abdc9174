#include "ui/windows/abstract_showable.h"

#include <algorithm>

#include "foundation/common/common.h"
#include "foundation/logging/guard.h"
#include "platform/scene/screen.h"
#include "platform/widgets/stage.h"
#include "ui/windows/modal_window_popup.h"
#include "ui/windows/showable_manager.h"

namespace Norvik::inline UI {
namespace {

bool AnyPopupIsOpen() {
    return std::ranges::any_of(*NV_AbstractShowable::activeWindows, [](const Ref<NV_AbstractShowable>& window) {
        return static_cast<bool>(window.As<NV_ModalWindowPopup>());
    });
}

}  // namespace

void NV_AbstractShowable::Show() {
    if (phase == Phase::Hiding) FinishHide();
    if (IsOpen()) return;

    phase = Phase::Showing;
    dims = !AnyPopupIsOpen();
    parent->SetInteractable(true);
    OnOpenChanged(true);
    NV_ShowableManager::instance().PushWindow(*this);
    RunIsolated([this] { OnBeforeShow(); });
    if (phase != Phase::Showing) return;

    activeWindows->emplace_back(this);
    OnActiveWindowsChanged->Raise();
    if (phase == Phase::Showing) AnimateShow();
}

void NV_AbstractShowable::Hide() {
    if (!IsOpen()) return;
    BeginHide();
    if (phase != Phase::Hiding) return;
    shown ? AnimateHide() : OnAnimateHideCompleted();
}

bool NV_AbstractShowable::IsTopWindow() const {
    return NV_ShowableManager::instance().TopWindow() == this;
}

void NV_AbstractShowable::TryToShowAds() {
    if (IsOpen() && IsTopWindow()) OnDisplayAds();
}

void NV_AbstractShowable::OnCreated() {
    parent->SetActive(false);
}

void NV_AbstractShowable::DestroyObject() {
    GetObject().Destroy();
}

Insets NV_AbstractShowable::UnsafeRimInPoints() const {
    const Rect safe = Screen::SafeArea();
    const Vec2 low = safe.min / PixelsPerPoint();
    const Vec2 high = (Screen::Size() - safe.max) / PixelsPerPoint();
    return {high.y, high.x, low.y, low.x};
}

float NV_AbstractShowable::PixelsPerPoint() const {
    return Common::GetParentCanvasScaleFactor(parentRect());
}

Vec2 NV_AbstractShowable::ScreenInPoints() const {
    return Screen::Size() / PixelsPerPoint();
}

void NV_AbstractShowable::OnDestroyed() {
    // When the app ends, whatever the hooks would talk to is on its way out too.
    if (Stage::IsClosing()) return;
    if (IsOpen()) BeginHide();
    if (phase == Phase::Hiding) FinishHide();
    OnBeforeDestroy();
}

Task<> NV_AbstractShowable::SetUpAtEndOfFrame() {
    co_await EndOfFrame();
    if (phase == Phase::Hidden) FixInitialPosition(showTransitionAnimation, true);
    Setup();
    if (showOnStart) Show();
}

Vec2 NV_AbstractShowable::Travel(TransitionAnimation transition) const {
    switch (transition) {
        case TransitionAnimation::SwipeLeft: return {-widthInPoints(), 0};
        case TransitionAnimation::SwipeRight: return {widthInPoints(), 0};
        case TransitionAnimation::SwipeTop: return {0, heightInPoints()};
        case TransitionAnimation::SwipeBottom: return {0, -heightInPoints()};
        default: return {};
    }
}

void NV_AbstractShowable::FixInitialPosition(TransitionAnimation transition, bool showing) {
    // Both are set for every transition, as the last hide may have been of another kind.
    parentRect().SetAnchoredPosition(showing ? -Travel(transition) : Vec2());
    parent->SetAlpha(showing && transition == TransitionAnimation::Fade ? 0 : 1);
    if (blocker) blocker->SetAlpha(!showing && dims ? 1 : 0);
}

void NV_AbstractShowable::FadeBlocker(float alpha, float seconds) {
    blockerTween.Cancel();
    if (blocker && dims) blockerTween = Tween::Alpha(blocker, alpha, seconds).Eased(Ease::OutCirc);
}

void NV_AbstractShowable::AnimateShow() {
    FixInitialPosition(showTransitionAnimation, true);
    parent->SetActive(true);
    FadeBlocker(1, showAnimationDuration);
    if (showTransitionAnimation == TransitionAnimation::None) return OnAnimateShowCompleted();

    transitionTween = showTransitionAnimation == TransitionAnimation::Fade
                          ? Tween::Alpha(parent, 1, showAnimationDuration).Eased(Ease::OutCirc)
                          : Tween::MoveAnchored(innerParent, {}, showAnimationDuration).Eased(Ease::OutQuint);
    transitionTween.OnComplete(Guarded([this] { OnAnimateShowCompleted(); }));
}

void NV_AbstractShowable::OnAnimateShowCompleted() {
    phase = Phase::Shown;
    shown = true;
    OnShown();
}

void NV_AbstractShowable::BeginHide() {
    phase = Phase::Hiding;
    transitionTween.Cancel();
    parent->SetInteractable(false);
    OnOpenChanged(false);
    if (std::erase(*activeWindows, this) > 0) OnActiveWindowsChanged->Raise();
    RunIsolated([this] { OnBeforeHide(); });
}

void NV_AbstractShowable::AnimateHide() {
    FixInitialPosition(hideTransitionAnimation, false);
    FadeBlocker(0, hideAnimationDuration);
    if (hideTransitionAnimation == TransitionAnimation::None) return OnAnimateHideCompleted();

    const Vec2 away = Travel(hideTransitionAnimation);
    transitionTween = hideTransitionAnimation == TransitionAnimation::Fade
                          ? Tween::Alpha(parent, 0, hideAnimationDuration).Eased(Ease::OutCirc)
                          : Tween::MoveAnchored(innerParent, away, hideAnimationDuration).Eased(Ease::OutQuint);
    transitionTween.OnComplete(Guarded([this] { OnAnimateHideCompleted(); }));
}

void NV_AbstractShowable::FinishHide() {
    transitionTween.Cancel();
    phase = Phase::Hidden;
    shown = false;
    Attempt([this] {
        parent->SetActive(false);
        NV_ShowableManager::instance().PopWindow(*this);
        OnHidden();
    });
}

void NV_AbstractShowable::OnAnimateHideCompleted() {
    FinishHide();
    if (destroyOnClose && !IsOpen()) DestroyObject();
}

}  // namespace Norvik::inline UI
