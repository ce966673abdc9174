#pragma once

#include "foundation/services/singleton_component.h"
#include "platform/widgets/view.h"

namespace Norvik::inline UI {

/// The cover that a scene change fades in and out, in real time.
class NV_LoadingOverlay final : public SingletonComponent<NV_LoadingOverlay> {
public:
    /// A duration of -1 means `fadeDuration`.
    Task<> FadeIn(float duration = -1);
    Task<> FadeOut(float duration = -1);

    float fadeDuration = 0.25F;
    Ref<AlphaGroup> canvasGroup;

private:
    void OnRegistered() override;
    /// False if a later fade took over.
    Task<bool> FadeTo(float target, float duration);

    int latestFade = 0;
};

/// A root of its own: `Spawn(Template(LoadingOverlayView))`.
View LoadingOverlayView(NV_LoadingOverlay& overlay);

}  // namespace Norvik::inline UI
