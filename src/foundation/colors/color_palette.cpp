/*
 * Turns a colour name and a variant into a concrete colour. A lookup searches the project's
 * palette, falls back to the text attached to the name when no entry matches, then blends the
 * result with white and rounds it. Colours read from JSON throw when malformed, whereas an entry
 * built from a text falls back silently.
 */
#include "foundation/colors/color_palette.h"

#include "foundation/common/common.h"
#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

Color ToEightBits(Color color) {
    const auto round = [](float channel) { return std::round(std::clamp(channel, 0.0F, 1.0F) * 255) / 255; };
    return {round(color.r), round(color.g), round(color.b), round(color.a)};
}

}  // namespace

NV_ColorHelper::NV_ColorHelper(NV_Color name, std::string_view hex)
    : colorType(name), color(Color::Parse(hex).value_or(Color::Black(0))) {}

Color ReadColor(const std::string& text) {
    if (const auto color = Color::Parse(text)) return *color;
    throw JsonError("expected a colour such as #8F24CE, not " + text);
}

void from_json(const Json& json, NV_ColorHelper& entry) {
    entry.colorType = RequireField<NV_Color>(json, "colorType");
    entry.color = ReadColor(RequireField<std::string>(json, "color"));
}

void from_json(const Json& json, NV_ColorPalette& palette) {
    ReadField(json, "items", palette.items);
}

const NV_ColorPalette& NV_ColorPalette::OfGame() {
    return NV_ProjectSettings::colorPallete();
}

Color NV_ColorPalette::GetColor(NV_Color name, NV_ColorVariant variant) const {
    // If a name is listed twice, the first entry wins.
    const auto entry = std::ranges::find(items, name, &NV_ColorHelper::colorType);
    const Color full = entry != items.end() ? entry->color : Color::Parse(TextOf(name)).value_or(Color::White());
    // variant_80 gives an opacity of 0.8, so a red of 143 becomes 255 - 112 * 0.8 = 165.4 and is
    // rounded to 165.
    return ToEightBits(Common::ColorBlendOpacity(full, Color::White(), static_cast<float>(variant) / 100));
}

void NV_ColorPalette::LoadDefaults() {
    // Without this, a second call would list each name twice.
    items.clear();
    for (const NV_Color name : ValuesOf<NV_Color>()) items.emplace_back(name, TextOf(name));
}

const NV_ColorPalette& NV_ProjectSettings::colorPallete() {
    return SettingsAsset<NV_ColorPalette>("ColorPalette");
}

}  // namespace Norvik
