#pragma once

#include "platform/scene/tween.h"
#include "platform/widgets/widget.h"

/// Hides its object again a moment after each time it is shown.
class FadeOutAfterTime final : public Component {
public:
    explicit FadeOutAfterTime(float delay = 0.5F, float fadeOutTime = 0.5F) : delay(delay), fadeOutTime(fadeOutTime) {}

private:
    void OnCreated() override { canvas = GetObject().GetOrAdd<AlphaGroup>(); }
    void OnDisabled() override { fade.Cancel(); }

    void OnEnabled() override {
        canvas->SetAlpha(1);
        fade = Tween::Alpha(canvas, 0, fadeOutTime).Delayed(delay).Eased(Ease::OutCirc);
        fade.OnComplete([this] { SetActive(false); });
    }

    float delay;
    float fadeOutTime;
    Ref<AlphaGroup> canvas;
    Tween fade;
};
