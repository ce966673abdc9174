#pragma once

#include "foundation/colors/custom_color.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Norvik {

/// Colours the `T` of its object from the palette.
template <class T>
class NV_ColorComponent : public Component {
public:
    explicit NV_ColorComponent(NV_Color color = {}, NV_ColorVariant variant = NV_ColorVariant::variant_100)
        : colorType(color), colorVariant(variant) {}

    Color GetColor() const { return NV_ColorPalette::OfGame().GetColor(colorType, colorVariant); }

    void Set(NV_Color color, NV_ColorVariant variant = NV_ColorVariant::variant_100) {
        colorType = color;
        colorVariant = variant;
        Apply();
    }

    NV_Color colorType;
    NV_ColorVariant colorVariant;

private:
    void OnCreated() override { Apply(); }
    void Apply() { ApplyColor(*GetObject().template Get<T>()); }
    virtual void ApplyColor(T& target) = 0;
};

class NV_ColorImage final : public NV_ColorComponent<Image> {
public:
    using NV_ColorComponent::NV_ColorComponent;

private:
    void ApplyColor(Image& image) override { image.SetColor(GetColor()); }
};

/// Leaves the text its alpha.
class NV_ColorTextMesh final : public NV_ColorComponent<Text> {
public:
    using NV_ColorComponent::NV_ColorComponent;

private:
    void ApplyColor(Text& text) override { text.SetColor(GetColor().WithAlpha(text.Alpha())); }
};

/// Tints a label or an icon by whether its button can be used.
class ButtonSecondaryObjectColor : public Component {
public:
    ButtonSecondaryObjectColor() = default;
    ButtonSecondaryObjectColor(NV_CustomColor normal, NV_CustomColor disabled)
        : normalColor(std::move(normal)), disabledColor(std::move(disabled)) {}

    bool interactable() const { return mirrored; }
    void SetInteractable(bool value);

    /// Unless set, the nearest button at or above the object.
    Ref<Selectable> btn;
    NV_CustomColor normalColor;
    NV_CustomColor disabledColor;

private:
    void OnCreated() override;
    void OnStart() override { FollowButton(); }
    void FollowButton() { SetInteractable(btn->IsInteractable()); }
    Color PaletteTint() const;

    bool mirrored = true;
};

/// The same, for plain colours only.
class ButtonSecondaryObjectBehavior final : public ButtonSecondaryObjectColor {
public:
    ButtonSecondaryObjectBehavior(Color normal, Color disabled) : ButtonSecondaryObjectColor(normal, disabled) {}
};

}  // namespace Norvik
