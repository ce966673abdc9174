#include "session/home/home_entries.h"

#include "foundation/settings/game_settings.h"
#include "foundation/settings/settings_field.h"
#include "platform/core/strings.h"

namespace Norvik {

JSON_RECORD(NV_MenuButtonEntry, buttonType, alias, optionalParameters)

bool NV_MenuButtonEntry::StartsAGame() const {
    const auto& modes = NV_GameSettings::gameButtons();
    const int index = ParseInt(alias).value_or(-1);
    if (buttonType != NV_MainMenu_ButtonType::GameButton || index < 0 || index >= std::ssize(modes)) return false;
    const MainMenuGameButton& mode = modes[static_cast<std::size_t>(index)];
    return !mode.isContinue && mode.gameType != GameStartedType::Online;
}

void from_json(const Json& json, ButtonAppearance& appearance) {
    ReadField(json, "backgroundAddress", appearance.backgroundAddress);
    ReadField(json, "overlayImageAddress", appearance.overlayImageAddress);
    ReadField(json, "defaultParameters", appearance.defaultParameters);
    if (const Json* color = FindField(json, "textColorOverride")) {
        ReadField(*color, "colorType", appearance.textColorOverride.colorType);
        ReadField(*color, "colorVariant", appearance.textColorOverride.colorVariant);
    }
}

void from_json(const Json& json, MainMenuGameButton& button) {
    ReadField(json, "appearance", button.appearance);
    ReadField(json, "gameModeIcon", button.gameModeIcon);
    ReadField(json, "textkey", button.textkey);
    ReadField(json, "rulesKey", button.rulesKey);
    ReadField(json, "textkeyMini", button.textkeyMini);
    ReadField(json, "isContinue", button.isContinue);
    ReadField(json, "gameType", button.gameType);
    ReadField(json, "optionalParameters", button.optionalParameters);
}

const std::vector<MainMenuGameButton>& NV_GameSettings::gameButtons() {
    return SettingsField<std::vector<MainMenuGameButton>>(Asset, "gameButtons");
}

const std::vector<NV_MenuButtonEntry>& NV_GameSettings::mainMenuButtonsOrder() {
    return SettingsField<std::vector<NV_MenuButtonEntry>>(Asset, "mainMenuButtonsOrder");
}

const ButtonAppearance& NV_GameSettings::statisticsAppearance() {
    return SettingsField<ButtonAppearance>(Asset, "statisticsAppearance");
}

const ButtonAppearance& NV_GameSettings::moreGamesAppearance() {
    return SettingsField<ButtonAppearance>(Asset, "moreGamesAppearance");
}

const ButtonAppearance& NV_GameSettings::inviteFriendsAppearance() {
    return SettingsField<ButtonAppearance>(Asset, "inviteFriendsAppearance");
}

const ButtonAppearance& NV_GameSettings::customizeAppearance() {
    return SettingsField<ButtonAppearance>(Asset, "customizeAppearance");
}

}  // namespace Norvik
