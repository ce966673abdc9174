#pragma once

#include <vector>

#include "platform/scene/tween.h"
#include "platform/widgets/widget.h"

/// Brings the table into view when the match starts.
class FadeUIElements final : public Component {
public:
    void FadeIn() const {
        for (const auto& element : elementsToFadeIn) Tween::Alpha(element, 1, fadeDuration);
    }

    /// They start transparent.
    std::vector<Ref<AlphaGroup>> elementsToFadeIn;
    float fadeDuration = 0.2F;
};
