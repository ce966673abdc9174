/*
 * Finds the concrete colour behind a setting that holds a fixed colour, a palette reference or a
 * remote key. The base class resolves the sources it has fields for; the derived class resolves
 * its own key and passes the rest down. Reading from JSON follows the same split, base fields
 * first.
 */
#include "foundation/colors/custom_color.h"

#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

Color ParseRemoteColor(const std::string& text) {
    // Remote values may omit the leading sign: 8F24CE is read as #8F24CE.
    return Color::Parse(text.starts_with('#') ? text : '#' + text).value_or(Color::White());
}

}  // namespace

Color NV_CustomColorBase::GetColor() const {
    switch (colorType) {
        case NV_ColorType::plain: return plainColor;
        case NV_ColorType::colorPalette: return NV_ColorPalette::OfGame().GetColor(paletteColor);
        case NV_ColorType::remoteConfig:
            return ParseRemoteColor(NV_RemoteConfigController::instance().GetRCValueStr(rcnvKey, TextOf(rcnvKey)));
        // The base holds no key for this source, so it ends at white. The derived class handles
        // the case before it gets here.
        case NV_ColorType::remoteConfigLocal: break;
    }
    return Color::White();
}

Color NV_CustomColor::GetColor() const {
    if (colorType != NV_ColorType::remoteConfigLocal) return NV_CustomColorBase::GetColor();
    return ParseRemoteColor(NV_RemoteConfigController::instance().GetRCValueStr(rcgmKey, TextOf(rcnvKey)));
}

JSON_RECORD(NV_PaletteColor, nv_color, nv_colorVariant)

void from_json(const Json& json, NV_CustomColorBase& color) {
    if (json.is_string()) {
        // The assignment converts the colour to a whole new base object, so the source becomes
        // plain and the palette colour and key return to their defaults.
        color = ReadColor(json.get<std::string>());
        return;
    }
    ReadField(json, "colorType", color.colorType);
    ReadField(json, "paletteColor", color.paletteColor);
    ReadField(json, "rcnvKey", color.rcnvKey);
    if (std::string text; ReadField(json, "plainColor", text)) color.plainColor = ReadColor(text);
}

void from_json(const Json& json, NV_CustomColor& color) {
    from_json(json, static_cast<NV_CustomColorBase&>(color));
    // A text has no fields to look up and was dealt with by the base.
    if (json.is_object()) ReadField(json, "rcgmKey", color.rcgmKey);
}

}  // namespace Norvik
