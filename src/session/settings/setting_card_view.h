#pragma once

#include "ui/views/surfaces.h"

// The look that the rows of the settings sheets and of the settings tab share.
namespace Norvik {

inline constexpr float SettingHeight = 72;
inline constexpr float SettingFieldWidth = 156;

template <class... Lines>
View SettingCard(Lines&&... lines) {
    return OnCard(Column({.padding = {Space::M, Space::L, Space::M, Space::M}, .justify = Justify::Center},
                         std::forward<Lines>(lines)...))
        .MinHeight(SettingHeight);
}

inline View SettingLine(View icon, View title, View control) {
    return Row({.gap = Space::M}, std::move(icon), title.Flex(), std::move(control));
}

inline View SettingIcon(std::string glyph) {
    return Tile(Icon(std::move(glyph), 24, Palette::Primary), Frame::Touch);
}

inline View SettingTitle(LocalizationKeyGroup key = {}) {
    return Localized(Type::Strong, std::move(key)).Name("Label").Shrink();
}

}  // namespace Norvik
