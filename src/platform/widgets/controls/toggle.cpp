/*
 * Every change of state runs through Switch, which updates the checkmark, has the group switch the
 * others off and raises onChanged last. Taps and SetOn reach it only past the group's possible
 * refusal; the group calls it directly, so that refusal never stops one selection from replacing
 * another.
 */
#include "platform/widgets/controls/toggle.h"

inline namespace Platform {

void Toggle::SetOn(bool value) {
    if (value || !group || group->AllowsSwitchOff()) Switch(value);
}

void Toggle::SetCheckmark(Ref<Object> value) {
    checkmark = std::move(value);
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) std::erase(group->toggles, this);
    group = std::move(value);
    if (!group) return;
    std::erase_if(group->toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    group->toggles.emplace_back(this);
    if (on) group->SwitchOffExcept(this);
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on);
}

void Toggle::Switch(bool value) {
    // The state is stored before anything is told, so a listener that sets the same value again
    // ends here.
    if (std::exchange(on, value) == value) return;
    if (checkmark) checkmark->SetActive(on);
    if (on && group) group->SwitchOffExcept(this);
    onChanged.Raise(value);
}

Ref<Toggle> ToggleGroup::Selected() const {
    const auto found = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->on; });
    return found != toggles.end() ? *found : nullptr;
}

void ToggleGroup::SwitchOffExcept(const Toggle* kept) {
    // A copy, because a listener may change the group.
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle && toggle != kept) toggle->Switch(false);
    }
}

}  // namespace Platform
