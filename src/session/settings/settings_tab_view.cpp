#include "monetization/customization/images/image_from_web.h"
#include "session/settings/setting_card_view.h"
#include "session/settings/setting_skins_navigation_list.h"
#include "session/settings/settings_tab.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

/// The longest that the back end accepts.
constexpr int DisplayNameLimit = 25;

View LanguageView(SettingLanguage& setting) {
    return SettingCard(SettingLine(SettingIcon("language"), SettingTitle("NV_Settings_Label_Language"),
                                   DropdownField("Language").Width(SettingFieldWidth).Bind(setting.ddLanguages)));
}

View DisplayNameView(SettingDisplayName& setting) {
    return SettingCard(SettingLine(SettingIcon("person"), SettingTitle("NV_Settings_Label_DisplayName"),
                                   TextField("DisplayName", {.characterLimit = DisplayNameLimit})
                                       .Width(SettingFieldWidth)
                                       .Bind(setting.inputField)));
}

/// A piece of the skin itself, which changes with the theme.
View SampleOf(const std::string& skinName) {
    if (skinName == "cards") return Art(skinName, "KH").Fill(Space::XS / 2);
    if (skinName == "backgrounds") return Art(skinName, "Background").Fill().Rounded(Radius::M);
    if (skinName == "avatars") return Art(skinName, "Robot").Fill();
    if (skinName == "sndfx") return Icon("volume_up", 24, Palette::Primary);
    return Icon(skinName == "sndbackground" ? "music_note" : "palette", 24, Palette::Primary);
}

}  // namespace

View SkinSettingView(SettingSkinsNavigationList& row, const std::string& skinName) {
    View preview = Tile(SampleOf(skinName), Frame::Touch).Children(Picture().Fill().Bind(row.img));
    View chooser = Row({.width = SettingFieldWidth},
                       IconButton("Previous", "chevron_left", Palette::Primary).Bind(row.btnPrevious),
                       Label(Type::Strong.Centered()).Name("Position").Flex().Bind(row.txtPosition),
                       IconButton("Next", "chevron_right", Palette::Primary).Bind(row.btnNext));
    return SettingCard(SettingLine(std::move(preview), SettingTitle().Bind(row.txtTitle), std::move(chooser)))
        .Name(skinName);
}

View SettingsTabView(SettingsTab& tab) {
    tab.titleKey = "NV_MainMenu_GeneralSettings";
    return TabPage(Grid({.gap = Space::M, .minCellWidth = 340}, Template(LanguageView).Bind(tab.settingLanguage),
                        Template(DisplayNameView).Bind(tab.settingDisplayName))
                       .Bind(tab.settingsParent));
}

}  // namespace Norvik
