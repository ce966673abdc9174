#pragma once

#include "foundation/colors/color_palette.h"
#include "foundation/remote_config/remote_config_keys.h"

namespace Norvik {

enum class NV_ColorType { plain, colorPalette, remoteConfig, remoteConfigLocal };

/// A colour that is given outright, by the palette or by remote config. A remote text that is no colour gives white.
class NV_CustomColorBase {
public:
    NV_CustomColorBase() = default;
    NV_CustomColorBase(Color color) : plainColor(color) {}
    NV_CustomColorBase(NV_PaletteColor color) : colorType(NV_ColorType::colorPalette), paletteColor(color) {}
    virtual ~NV_CustomColorBase() = default;

    virtual Color GetColor() const;

    NV_ColorType colorType = NV_ColorType::plain;
    Color plainColor = Color::White();
    NV_PaletteColor paletteColor;
    RCNorvikInternal rcnvKey{};
};

/// Adds the game's own remote keys as a source.
class NV_CustomColor final : public NV_CustomColorBase {
public:
    using NV_CustomColorBase::NV_CustomColorBase;

    Color GetColor() const override;

    RCGameKeys rcgmKey{};
};

/// In the settings: a text such as "#8F24CE", or an object of the fields above.
void from_json(const Json& json, NV_CustomColorBase& color);
void from_json(const Json& json, NV_CustomColor& color);

}  // namespace Norvik
