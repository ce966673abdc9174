#pragma once

#include <vector>

#include "platform/widgets/button.h"

inline namespace Platform {

class ToggleGroup;

/// A control that each tap switches on or off. Any view becomes one by `Bind` or `Add`:
///
///     Row({}, Icon("check", 24, ink).Bind(mark), Label(style, "Sound")).With<Toggle>([&](Toggle& toggle) {
///         toggle.SetCheckmark(mark);
///     })
class Toggle : public Selectable, public IClickHandler {
public:
    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    /// Raises `onChanged` if that is a change. Its group may refuse to have it switched off.
    void SetOn(bool value);

    /// An object that is active exactly while the toggle is on.
    void SetCheckmark(Ref<Object> value);
    /// If it is on, the rest of its new group is switched off.
    void SetGroup(Ref<ToggleGroup> value);

    Event<bool> onChanged;

    void OnClick(const PointerEvent&) override;

private:
    friend class ToggleGroup;
    void Switch(bool value);

    bool on;
    Ref<Object> checkmark;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// If not, the toggle that is on goes off only for another.
    bool AllowsSwitchOff() const { return allowsSwitchOff; }
    void SetAllowsSwitchOff(bool value) { allowsSwitchOff = value; }

    /// The toggle that is on, if any.
    Ref<Toggle> Selected() const;
    /// Whether that is allowed or not.
    void SwitchAllOff() { SwitchOffExcept(nullptr); }

private:
    friend class Toggle;
    void SwitchOffExcept(const Toggle* kept);

    std::vector<Ref<Toggle>> toggles;
    bool allowsSwitchOff = false;
};

}  // namespace Platform
