#pragma once

#include <string>

namespace Norvik::inline UI {

/// The screens that are counted as screen views.
enum class ScreenType {
    OTHER,
    CONTINUE_GAME,
    MULTIPLAYER_TUTORIAL,
    ABOUT_US,
    MORE_GAMES,
    CUSTOMIZATION_STORE,
    SURVEY,
    MULTIPLAYER_MATCHMAKING,
    BAD_RATE_FEEDBACK,
    RATE_APP_HYQ,
    FIRST_GAME,
    CCPA,
    CONFIRMATION,
    GEM_STORE,
    SETTINGS,
    STATISTICS,
    ERROR,
    LEADERBOARD,
    ACHIEVEMENTS,
    MORE_ABOUT_GEMS,
    RULES,
    CONTACT_US,
    NOTIFICATION_IOS_OPTIN,
    MAIN_MENU,
    GDPR,
    GAME_OPTIONS,
    CHEAT_TUTORIAL,
    DAILY_REWARD,
    IDFA_OPTIN,
    REPLAY_GAME,
    END_GAME,
};

/// What a window is called in the statistics. A template gives a type, or just a name for a window of type OTHER.
struct ScreenDefinition {
    ScreenDefinition() = default;
    ScreenDefinition(UI::ScreenType type, std::string customName = {})
        : ScreenType(type), CustomScreenType(std::move(customName)) {}
    ScreenDefinition(const char* customName) : CustomScreenType(customName) {}

    UI::ScreenType ScreenType = UI::ScreenType::OTHER;
    std::string CustomScreenType;
};

}  // namespace Norvik::inline UI
