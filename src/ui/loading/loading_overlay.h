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

    /// Shows `picture`, a root that fills the screen, and over it the roots `lent`, at once in place of the cover,
    /// which still takes the taps. They stay through a scene change, and the next fade-out dissolves them into the
    /// new scene; then the picture is destroyed and the lent roots are given back.
    void CoverWith(Ref<Object> picture, std::vector<Ref<Object>> lent);

    float fadeDuration = 0.25F;
    Ref<AlphaGroup> canvasGroup;
    Ref<AlphaGroup> cover;

private:
    void OnRegistered() override;
    void GiveBack();
    /// False if a later fade took over.
    Task<bool> FadeTo(float target, float duration);

    int latestFade = 0;
    Ref<Object> borrowed;
    std::vector<Ref<Object>> lentRoots;
};

/// A root of its own: `Spawn(Template(LoadingOverlayView))`.
View LoadingOverlayView(NV_LoadingOverlay& overlay);

}  // namespace Norvik::inline UI
