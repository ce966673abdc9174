#pragma once

#include "platform/scene/tween.h"
#include "platform/widgets/widget.h"

/// The light around whatever the user may play now.
namespace Glow {

inline void Switch(AlphaGroup& glow, bool on, float offSeconds = 0.1F) {
    Tween::CancelAll(glow);
    const float alpha = on ? 1 : 0;
    if (glow.Alpha() != alpha) Tween::Alpha(Ref(glow), alpha, on ? 0.2F : offSeconds);
}

inline void Blink(AlphaGroup& glow) {
    Tween::CancelAll(glow);
    glow.SetAlpha(1);
    Tween::Alpha(Ref(glow), 0.5F, 0.2F).PingPong();
}

}  // namespace Glow
