#pragma once

#include "platform/scene/tween.h"
#include "platform/widgets/view.h"

namespace Norvik::inline UI {

/// Lets a button ripple. Unlike a `Mask` it cuts only the ripple, and so spares the button's shadow and marks.
class RippleMask final : public Component {
public:
    /// While its children can still be saved.
    Event<> OnAboutToGo;

private:
    void OnDestroyed() override { OnAboutToGo.Raise(); }
};

/// A disc that keeps inside the rounded shape of its parent.
class Ripple final : public Graphic {
public:
    void Paint(Painter& painter) override;
};

/// Sends a ripple from the finger across the masked button that it presses.
class RippleEffectController final : public Component {
public:
    Ref<Ripple> obj;
    Ref<Object> CanvasMain;  ///< Where the ripple rests.
    float animateDuration = 0.4F;

private:
    void OnCreated() override;
    void OnPressed(Vec2 position);
    void Play(Object& button, Vec2 position);
    void Rest();

    Scope playing;
};

View RippleEffectView(RippleEffectController& controller);

}  // namespace Norvik::inline UI
