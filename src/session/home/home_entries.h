#pragma once

#include <string>

#include "foundation/colors/color_palette.h"
#include "platform/core/json_fwd.h"
#include "session/launched_game_info.h"
#include "ui/bundles/ab_address.h"

namespace Norvik {

enum class NV_MainMenu_ButtonType { GameButton, PromoButton, MenuButton };
enum class NV_MainMenu_PromoButton_Type { MoreGames, Customize, InviteFriends };
enum class NV_MainMenu_MenuButton_Type {
    Statistics,
    Achievements,
    GeneralSettings,
    GameSettings,
    Leaderboards,
    Challenges,
};

/// One button of the home screen, as the settings or remote config list it.
struct NV_MenuButtonEntry {
    NV_MainMenu_ButtonType buttonType = NV_MainMenu_ButtonType::GameButton;
    /// For a game button, an index into `gameButtons`; otherwise the name of a member of the kind's enumeration.
    std::string alias;
    std::string optionalParameters;

    /// Whether it starts a game that needs neither a connection nor gems.
    bool StartsAGame() const;
};

struct ButtonAppearance {
    /// Its alias may hold {0}, which stands for the button's parameters.
    ABAddress backgroundAddress;
    ABAddress overlayImageAddress;
    std::string defaultParameters;
    NV_ColorSetting textColorOverride;

    friend bool operator==(const ButtonAppearance&, const ButtonAppearance&) = default;
};

/// A game mode, or the home screen's "continue" button.
struct MainMenuGameButton {
    ButtonAppearance appearance;
    ABAddress gameModeIcon;
    std::string textkey;
    std::string rulesKey;
    std::string textkeyMini;
    bool isContinue = false;
    GameStartedType gameType = GameStartedType::Solo;
    std::string optionalParameters;

    friend bool operator==(const MainMenuGameButton&, const MainMenuGameButton&) = default;
};

void to_json(Json& json, const NV_MenuButtonEntry& entry);
void from_json(const Json& json, NV_MenuButtonEntry& entry);
void from_json(const Json& json, ButtonAppearance& appearance);
void from_json(const Json& json, MainMenuGameButton& button);

}  // namespace Norvik
