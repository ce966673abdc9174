#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

enum class NV_Color { hyqWhite, hyqGrey, trasnparentBlackTint, primary, secondary, tertiary, textTitle, textBlack };

/// The colours that a palette has unless it lists its own.
inline EnumTexts<NV_Color> TextsOf(NV_Color) {
    using enum NV_Color;
    return {{hyqWhite, "#F6F7F2"},  {hyqGrey, "#707070"},    {trasnparentBlackTint, "#101222CB"},
            {primary, "#8F24CE"},   {secondary, "#BC7BE1"},  {tertiary, "#1BBC7A7F"},
            {textTitle, "#6C6E77"}, {textBlack, "#1012227F"}};
}

/// The colour's share over white, in percent.
enum class NV_ColorVariant { variant_100 = 100, variant_80 = 80, variant_60 = 60, variant_40 = 40, variant_20 = 20 };

struct NV_PaletteColor {
    NV_Color nv_color = NV_Color::primary;
    NV_ColorVariant nv_colorVariant = NV_ColorVariant::variant_100;
};

/// A colour of the settings. Throws `JsonError` unless the text is one.
Color ReadColor(const std::string& text);

/// An entry of a palette.
struct NV_ColorHelper {
    NV_ColorHelper() = default;
    /// An unreadable text gives transparent black.
    NV_ColorHelper(NV_Color name, std::string_view hex);

    NV_Color colorType{};
    Color color = Color::Black(0);
};

/// The app's named colours. In the settings: {"items": [{"colorType": "primary", "color": "#8F24CE"}]}
class NV_ColorPalette {
public:
    /// The palette of the project settings.
    static const NV_ColorPalette& OfGame();

    /// Rounded to 8 bits a channel.
    Color GetColor(NV_Color name, NV_ColorVariant variant = NV_ColorVariant::variant_100) const;
    Color GetColor(NV_PaletteColor color) const { return GetColor(color.nv_color, color.nv_colorVariant); }

    void LoadDefaults();

    std::vector<NV_ColorHelper> items;
};

void from_json(const Json& json, NV_ColorPalette& palette);

struct NV_ColorSetting {
    NV_Color colorType{};
    NV_ColorVariant colorVariant = NV_ColorVariant::variant_100;

    Color GetColor() const { return NV_ColorPalette::OfGame().GetColor(colorType, colorVariant); }

    friend bool operator==(const NV_ColorSetting&, const NV_ColorSetting&) = default;
};

}  // namespace Norvik
