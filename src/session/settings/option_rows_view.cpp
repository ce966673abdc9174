#include "session/settings/option_rows.h"
#include "session/settings/setting_card_view.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

std::string GlyphOf(std::string_view optionName) {
    constexpr std::pair<std::string_view, const char*> Glyphs[]{
        {"SelectedLanguage", "language"}, {"notifEnabled", "notifications"}, {"notificationPreference", "schedule"},
        {"WinningScore", "flag"},         {"DoubleTap", "touch_app"},
    };
    for (const auto& [name, glyph] : Glyphs) {
        if (name == optionName) return glyph;
    }
    return "tune";
}

template <class T>
View OptionLine(NV_OptionGO<T>& row, const std::string& optionName, View control) {
    return SettingLine(SettingIcon(GlyphOf(optionName)), SettingTitle().Bind(row.txtTitle), std::move(control));
}

template <class T, class... Lines>
View OptionCard(NV_OptionGO<T>& row, const std::string& optionName, float height, Lines&&... lines) {
    row.layoutHeight = height;
    return SettingCard(std::forward<Lines>(lines)...).Name(optionName).Bind(row.layoutElement);
}

}  // namespace

View OptionToggleView(NV_OptionBoolGO& row, const std::string& optionName) {
    return OptionCard(row, optionName, SettingHeight, OptionLine(row, optionName, Switch("Switch").Bind(row.toggle)));
}

View OptionSliderView(NV_OptionSliderGO& row, const std::string& optionName) {
    return OptionCard(
        row, optionName, SettingHeight + Frame::Touch,
        OptionLine(row, optionName, Label(Type::Figure.In(Palette::Primary)).Name("Value").Bind(row.txtValue)),
        SliderField("Slider").Bind(row.slider));
}

View OptionListView(NV_OptionListGO& row, const std::string& optionName) {
    return OptionCard(row, optionName, SettingHeight,
                      OptionLine(row, optionName, DropdownField("List").Width(SettingFieldWidth).Bind(row.dropDown)));
}

}  // namespace Norvik
