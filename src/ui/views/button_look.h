#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/button.h"
#include "ui/style.h"

namespace Norvik::inline UI {

enum class ButtonStyle {
    Primary,    ///< What the window is there for.
    Secondary,  ///< An outline, on paper.
    Gold,       ///< The one action that ends a round.
    Positive,   ///< Green.
    Text,       ///< The label alone, on paper.
    Paper,      ///< A pale face, on felt or on a primary card.
    Well,       ///< A dark, clear face, on felt.
};

/// Gives the control on its object the tap sound and its pressed and disabled looks, and with a style its colours.
class ButtonLook final : public Component, public IClickHandler {
public:
    void SetStyle(ButtonStyle value);

    /// The label and the icon, which take the style's colour.
    std::vector<Ref<Graphic>> marks;
    /// Whether a filled style casts a shadow.
    bool raised = true;

    void OnClick(const PointerEvent&) override;

private:
    void OnCreated() override;
    void ShowState(Selectable::State state);

    Ref<Selectable> control;
    Ref<Object> pressShade;
    Ref<AlphaGroup> dimmer;
};

}  // namespace Norvik::inline UI
