#pragma once

#include "platform/widgets/pointer.h"

inline namespace Platform {

/// The base of the controls: it takes taps, on an area no smaller than a finger, and knows whether it is pressed or
/// switched off. How that looks is up to a listener of `onStateChanged`.
class Selectable : public Widget, public IPressHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    static constexpr float SmallestTapArea = 44;

    Selectable() { SetTakesTaps(true); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Change(value, pressed); }
    State GetState() const { return !interactable ? State::Disabled : pressed ? State::Pressed : State::Normal; }

    Rect TapArea() const override;
    void OnPress(const PointerEvent&) override { Change(interactable, true); }
    void OnRelease(const PointerEvent&) override { Change(interactable, false); }

    Event<State> onStateChanged;

protected:
    void OnDisabled() override { Change(interactable, false); }

private:
    void Change(bool nowInteractable, bool nowPressed);

    bool interactable = true;
    bool pressed = false;
};

class Button : public Selectable, public IClickHandler {
public:
    void OnClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Raise();
    }

    Event<> onClick;
};

/// Taps with no look and no state, as on a backdrop or a text with links. With no listener it only stops the finger.
class TapTarget final : public Widget, public IClickHandler {
public:
    TapTarget() { SetTakesTaps(true); }

    void OnClick(const PointerEvent& event) override { onTap.Raise(event); }

    Event<const PointerEvent&> onTap;
};

}  // namespace Platform
