#pragma once

#include <string>

#include "platform/core/enum_names.h"

namespace Norvik {

/// The framework's remote-config keys. A member's name is the key, and its `TextOf` the declared default.
enum class RCNorvikInternal {
    RCNV_HOME_BTNS_ORDER,
    RCNV_Condition_DebugInfo,
    RCNV_CONFIG_FETCHED,
    RCNV_Currency_Default,
    RCNV_AI_WIN_RATIO_DAYS_RANGE,
    RCNV_AI_WIN_RATIO_TRIGGER,
    RCNV_AI_WIN_RATIO_TRIGGER_MARGIN,
    RCNV_AI_LEVELS_COUNT,
    RCNV_ADS_PROBA,
    RCNV_BONUS_DAILY,
    RCNV_CONTACT_EMAIL,
    RCNV_NOTIF_OPTIN_REPEAT_INTERVAL,
    RCNV_NOTIF_IOS_OPTIN_DISABLED,
    RCNV_ADS_ENABLE_SMART_BANNERS,
    RCNV_FSTORE_UPDATE_INTERVAL_SEC,
    RCNV_HYQ_URL,
    RCNV_TC_URL,
    RCNV_PRIV_COOK_URL,
    RCNV_PLAYFAB_GEM_STORE_ID,
    RCNV_PLAYFAB_CATALOG_ID,
    RCNV_BONUS_INVITE_SENT,
    RCNV_BONUS_INVITE_CONVERTED,
    BONUS_WIN_CHALL,
    RCNV_RATE_US_REPEAT_INTERVAL,
    RCNV_CROSS_PROMOTION_APPS,
    RCNV_AI_DEFAULT_LEVEL,
    RCNV_NOTIF_OPTIN_MIN_ROUNDS,
    RCNV_CUSTOM_STORE_CONFIG,
    RCNV_GEMS_ENABLED,
    RCNV_HOME_ENABLED,
    RCNV_NOTIF_SEGMENTS,
    RCNV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT,
    RCNV_NOTIF_MIN_HOURS_INTERVAL,
    RCNV_POWERBUTTON_DISABLED_HEXCOLOR,
    RCNV_ENGAGEMENT,
    RCNV_IDFA,
    RCNV_SURVEYS_CONFIG,
    RCNV_CONTINUEGAME_MREC,
    RCNV_GAME_EVENTS_LIMIT,
    RCNV_BYPASS_HOME_FIRST_SESSION,
    RCNV_TUTORIAL_CONFIG,
    RCNV_ABTEST_GROUP,
    RCNV_CROSS_PROMOTION_APP_DEFINITION,
    RCNV_CROSS_PROMOTION_ADS,
    RCNV_CROSS_PROMOTION_MORE_GAMES,
    RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES,
    RCNV_ONLINE_CONFIG,
    RCNV_ONLINE_MULTIPLAYER_CONFIG,
    RCNV_ONLINE_MULTIPLAYER_GEM_COST,
    RCNV_CHEATS_REWARDEDVIDEO,
    RCNV_LOCALIZATION_CONFIG,
    RCNV_GAME_REWARD_CONFIG,
    RCNV_CHEATS_TUTORIAL_ENABLED,
    RCNV_LOCAL_NOTIF_ENABLED,
    RCNV_CUSTOM_STORE_ENABLED,
    RCNV_ADS_ENABLED_AFTER_DAYS,
    RCNV_ADS_EVENT_IMPRESSION_COUNT,
    RCNV_ADS_APPLOVIN_VERBOSE_LOGGING,
    RCNV_ADS_MUTED,
};

EnumTexts<RCNorvikInternal> TextsOf(RCNorvikInternal);

/// The game's own keys, whose defaults are in the game-keys asset.
enum class RCGameKeys {
    RCG_Cheat_1_Gems_Cost,
    RCG_Cheat_2_Gems_Cost,
    RCG_Cheat_3_Gems_Cost,
    RCG_Cheat_4_Gems_Cost,
    RCG_Cheat_5_Gems_Cost,
    RCG_AIChance,
    RCG_AIFT_Enabled,
    RCG_Min_Moves_Before_Knock,
    RCG_Random_Max_Additional_Moves_Before_Knock,
    RCG_Bot_Max_Meld_Start,
    RCG_Animation_Variables,
};

/// A key, given as a member of either enumeration or as a text.
struct RCKey {
    RCKey(RCNorvikInternal key) : name(NameOf(key)) {}
    RCKey(RCGameKeys key) : name(NameOf(key)) {}
    RCKey(std::string name) : name(std::move(name)) {}
    RCKey(std::string_view name) : name(name) {}
    RCKey(const char* name) : name(name) {}

    std::string name;
};

/// A key as the game settings list it.
struct RC_GameEnum {
    std::string key;
    std::string value;
};

}  // namespace Norvik
