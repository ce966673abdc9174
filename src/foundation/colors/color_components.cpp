#include "foundation/colors/color_components.h"

namespace Norvik {

void ButtonSecondaryObjectColor::SetInteractable(bool value) {
    mirrored = value;
    GetObject().Get<Graphic>()->SetColor((value ? normalColor : disabledColor).GetColor() * PaletteTint());
}

void ButtonSecondaryObjectColor::OnCreated() {
    if (!btn) btn = GetObject().GetInParents<Selectable>();
    btn->onStateChanged.Add(*this, [this](Selectable::State) {
        if (btn->IsInteractable() != mirrored) FollowButton();
    });
    FollowButton();
}

Color ButtonSecondaryObjectColor::PaletteTint() const {
    if (const auto image = GetObject().Get<NV_ColorImage>()) return image->GetColor();
    if (const auto text = GetObject().Get<NV_ColorTextMesh>()) return text->GetColor();
    return Color::White();
}

}  // namespace Norvik
