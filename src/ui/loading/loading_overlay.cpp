#include "ui/loading/loading_overlay.h"

#include "foundation/display/fix_scale_factor.h"
#include "ui/layers.h"
#include "ui/style.h"

namespace Norvik::inline UI {
namespace {

/// Of an alpha, which is drawn in steps of 1/255.
constexpr float HalfALevel = 0.5F / 255;

}  // namespace

Task<> NV_LoadingOverlay::FadeIn(float duration) {
    GiveBack();
    SetActive(true);
    canvasGroup->SetBlocksTouches(true);
    co_await FadeTo(1, duration);
}

Task<> NV_LoadingOverlay::FadeOut(float duration) {
    // What it uncovers is ready: a player who sees a button through the fading cover may tap it.
    canvasGroup->SetBlocksTouches(false);
    const bool ended = co_await FadeTo(0, duration);
    if (!ended) co_return;
    SetActive(false);
    GiveBack();
}

void NV_LoadingOverlay::CoverWith(Ref<Object> picture, std::vector<Ref<Object>> lent) {
    GiveBack();
    ++latestFade;
    SetActive(true);
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksTouches(true);
    if (!picture) return;
    cover->SetAlpha(0);
    borrowed = std::move(picture);
    borrowed->SetParent(&GetObject());
    lentRoots = std::move(lent);
    for (const Ref<Object>& root : lentRoots) {
        if (root) root->SetParent(&GetObject());
    }
}

void NV_LoadingOverlay::GiveBack() {
    if (borrowed) borrowed->Destroy();
    borrowed = nullptr;
    for (const Ref<Object>& root : std::exchange(lentRoots, {})) {
        if (root) root->SetParent(nullptr);
    }
    cover->SetAlpha(1);
}

void NV_LoadingOverlay::OnRegistered() {
    if (!canvasGroup) canvasGroup = GetObject().GetOrAdd<AlphaGroup>();
    canvasGroup->SetAlpha(0);
    SetActive(false);
}

Task<bool> NV_LoadingOverlay::FadeTo(float target, float duration) {
    const int fade = ++latestFade;
    if (duration == -1) duration = fadeDuration;
    const float from = canvasGroup->Alpha();
    const double start = Time::Real();
    const float seconds = duration * std::abs(target - from);

    while (Time::Real() - start < seconds) {
        const float alpha = Lerp(from, target, static_cast<float>(Time::Real() - start) / seconds);
        // Within half a level of its end, the cover looks as it will at the end: one frame more would paint the whole
        // screen again for no change that shows.
        if (std::abs(alpha - target) < HalfALevel) break;
        canvasGroup->SetAlpha(alpha);
        co_await NextFrame();
        if (fade != latestFade) co_return false;
    }
    canvasGroup->SetAlpha(target);
    co_return true;
}

View LoadingOverlayView(NV_LoadingOverlay& overlay) {
    return ScaledCanvas(Layers::Loading, Box(Palette::FeltDark).Fill().Solid().Bind(overlay.cover))
        .Bind(overlay.canvasGroup);
}

}  // namespace Norvik::inline UI
