/*
 * Runs an indicator through fade-in, pulsing and a delayed fade-out. Show restarts the pulse and
 * the clock playingTime; Hide queues its callback and starts a wait measured against that clock.
 * The wait leads into the fade, whose end runs the queued callbacks and deactivates the object.
 * The queue outlives an inactive spell, so a hide that comes too early is taken up by the next
 * Show.
 */
#include "ui/loading/loading_indicator.h"

#include "platform/core/format.h"
#include "platform/core/rounding.h"
#include "ui/bundles/image_ab.h"
#include "ui/style.h"

namespace Norvik::inline UI {

void NV_LoadingIndicator::Show(bool clearScheduledHide) {
    // Set first, so that an OnCreated that runs later leaves this show alone instead of applying
    // startOnCreated.
    showRequested = true;
    SetActive(true);
    Appear();
    // A hide whose wait is already running goes on with its callbacks, whatever clearScheduledHide
    // says.
    if (hideWait.IsRunning()) return;
    if (clearScheduledHide) scheduledHideCommand.reset();
    if (scheduledHideCommand) Hide();
}

void NV_LoadingIndicator::Hide(std::function<void()> callback) {
    // An empty list still means that a hide is due; no list means that none is.
    if (!scheduledHideCommand) scheduledHideCommand.emplace();
    if (callback) scheduledHideCommand->push_back(std::move(callback));
    if (!GetObject().IsActive() || hideWait.IsRunning() || fadeOut.IsRunning()) return;
    // The fade ends when the minimum is reached: 0.3 s into a show, the defaults give 1 - 0.25 -
    // 0.3 = 0.45 s of waiting and then 0.25 s of fading. After 2 s the result is negative and the
    // fade starts without a wait.
    hideWait = StartRoutine(FadeOutAfter(minimumDuration - fadeOutDuration - playingTime));
}

void NV_LoadingIndicator::SetProgressProvider(ProgressProvider provider) {
    progressProvider = std::move(provider);
    progressText->SetActive(progressProvider != nullptr);
    Resize();
}

void NV_LoadingIndicator::Play() {
    isPlaying = true;
    playingTime = 0;
    Tween::CancelAll(pulsingCircleRT);
    Tween::Scale(pulsingCircleRT, pulsingMaxScale, pulsingDuration / 2).Eased(easeType).PingPong(Tween::Forever);
}

void NV_LoadingIndicator::Stop() {
    isPlaying = false;
    Tween::CancelAll(pulsingCircleRT);
}

void NV_LoadingIndicator::Setup() {
    progressText->SetActive(progressProvider != nullptr);
    Resize();
    pulsingCircleRT->SetScale(pulsingMinScale);
}

void NV_LoadingIndicator::Resize() {
    // Room is kept for the circle at its largest: 56 high at scale 1.25 gives 70. With a text of
    // 56 by 20 and a spacing of 8, the content becomes 70 by 98, and both circle and icon sit at
    // -35.
    const float circle = pulsingCircleRT->Height() * pulsingMaxScale;
    Vec2 size{circle, circle};
    if (const Object& text = progressText->GetObject(); text.IsActiveSelf()) {
        size = {std::max(circle, text.Width()), circle + spacing + text.Height()};
    }
    contentRT->SetSize(size);
    for (const auto& part : {pulsingCircleRT, nvIconRT}) {
        part->SetAnchoredPosition({part->AnchoredPosition().x, -circle / 2});
    }
    OnResize.Raise();
}

void NV_LoadingIndicator::Initialize() {
    // Must be read before OnFrame first writes a percentage, which would overwrite the "{0}".
    progressTextTemplate = progressText->GetText();
}

void NV_LoadingIndicator::OnCreated() {
    Initialize();
    if (showRequested) return;
    startOnCreated ? Appear() : SetActive(false);
}

void NV_LoadingIndicator::OnFrame() {
    if (!isPlaying) return;
    playingTime += Time::Delta();
    if (progressProvider) progressText->SetText(Format(progressTextTemplate, RoundToInt(progressProvider() * 100)));
}

void NV_LoadingIndicator::Appear() {
    Setup();
    // A fade-out still under way would otherwise pull the alpha back to 0 and end in FinishHide.
    Tween::CancelAll(canvasGroup);
    canvasGroup->SetAlpha(fadeInDuration > 0 ? 0 : 1);
    if (fadeInDuration > 0) Tween::Alpha(canvasGroup, 1, fadeInDuration);
    Play();
}

Task<> NV_LoadingIndicator::FadeOutAfter(float delay) {
    if (delay > 0) co_await Seconds(delay);
    Tween::CancelAll(canvasGroup);
    fadeOut = Tween::Alpha(canvasGroup, 0, fadeOutDuration).OnComplete(Guarded([this] { FinishHide(); }));
}

void NV_LoadingIndicator::FinishHide() {
    Stop();
    pulsingCircleRT->SetScale(pulsingMinScale);
    // Emptied before the callbacks run: one that calls Show finds no pending hide to carry out,
    // and one that calls Hide starts a new list instead of changing the one being walked.
    if (const auto callbacks = std::exchange(scheduledHideCommand, std::nullopt)) {
        for (const auto& callback : *callbacks) callback();
    }
    if (!isPlaying) SetActive(false);  // unless a callback has shown it again
}

View LoadingIndicatorView(NV_LoadingIndicator& indicator) {
    constexpr float Circle = 56;
    indicator.easeType = Ease::InOutSine;
    return Group(Box(Palette::Primary, Radius::Pill)
                     .Size(Circle)
                     .Anchors(Anchor::Top, Anchor::Top)
                     .Bind(indicator.pulsingCircleRT),
                 Art("winloseanim_app_icons", "Confetti_Spade")
                     .Size(Circle / 2)
                     .Anchors(Anchor::Top, Anchor::Top)
                     .Bind(indicator.nvIconRT),
                 Label(Type::Strong.In(Palette::Primary).Centered(), "{0}%")
                     .Size(Circle, 20)
                     .At(Anchor::Bottom)
                     .Hidden()
                     .Bind(indicator.progressText))
        .Bind(indicator.contentRT)
        .Bind(indicator.canvasGroup);
}

}  // namespace Norvik::inline UI
