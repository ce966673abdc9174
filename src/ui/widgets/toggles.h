#pragma once

#include <array>

#include "foundation/services/sibling_component_reference.h"
#include "platform/scene/tween.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/image.h"

namespace Norvik::inline UI {

/// Shows the toggle of its object as a thumb that slides along a track.
class NV_ToggleSwitch final : public SiblingComponentReference<Toggle> {
public:
    Ref<Image> switchTrack;
    Ref<Object> thumbParent;
    Ref<Image> thumbImg;
    /// From end to end.
    float animationDuration = 0.2F;

private:
    void OnCreated() override;
    void OnValueChanged(bool on);

    std::array<Tween, 3> tweens;
};

/// Fades a mark in and out with the toggle of its object.
class NV_ToggleCheckmark final : public SiblingComponentReference<Toggle> {
public:
    Ref<AlphaGroup> checkmark;
    float animationDuration = 0.12F;

private:
    void OnCreated() override;
    void OnValueChanged(bool on);

    Tween fade;
};

}  // namespace Norvik::inline UI
