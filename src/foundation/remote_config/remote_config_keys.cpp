#include "foundation/remote_config/remote_config_keys.h"

#include "foundation/settings/project_settings.h"

namespace Norvik {
namespace {

constexpr std::string_view AdProbabilities =
    R"({"Install":{"I1":0,"I2":0,"I3":100,"I4":100,"I5":0,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},)"
    R"("New_User":{"I1":0,"I2":0,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},)"
    R"("User_New":{"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},)"
    R"("User_M1":{"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},)"
    R"("User_Retained":{"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},)"
    R"("User_Resurrected":{"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100}})";

/// The sound choices that need no download, so that a player who has never been online can still switch sound off.
constexpr std::string_view CustomStoreConfig =
    R"({"SndBackgrounds":{"BundleName":"sndbackground","DefaultVariantName":"Default",)"
    R"("Variants":[{"VariantName":"Default"},{"VariantName":"Off"}]},)"
    R"("AdditionalCustomPieces":{"BundleName":"sndfx","DefaultVariantName":"Default",)"
    R"("Variants":[{"VariantName":"Default"},{"VariantName":"Off"}]}})";

constexpr std::string_view NotificationSegments =
    R"({"Install":{"intervals":[{"daysAfter":0,"categories":"A"},{"daysAfter":1,"categories":"A"},)"
    R"({"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"B,C,D"},)"
    R"({"daysAfter":3,"categories":"B,C,D"},{"daysAfter":3,"categories":"B,C,D"},)"
    R"({"daysAfter":5,"categories":"A,B,C,D"}]},)"
    R"("New_User":{"intervals":[{"daysAfter":0,"categories":"A"},{"daysAfter":1,"categories":"A"},)"
    R"({"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"B,C,D"},)"
    R"({"daysAfter":3,"categories":"B,C,D"},{"daysAfter":3,"categories":"B,C,D"},)"
    R"({"daysAfter":5,"categories":"A,B,C,D"}]},)"
    R"("User_New":{"intervals":[{"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"A,B,C"},)"
    R"({"daysAfter":3,"categories":"B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]},)"
    R"("User_M1":{"intervals":[{"daysAfter":2,"categories":"B,C"},{"daysAfter":2,"categories":"A,B,C"},)"
    R"({"daysAfter":3,"categories":"B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]},)"
    R"("User_Retained":{"intervals":[{"daysAfter":3,"categories":"B,C"},{"daysAfter":3,"categories":"A,B,C,D"},)"
    R"({"daysAfter":5,"categories":"A,B,C,D"}]},)"
    R"("User_Resurrected":{"intervals":[{"daysAfter":1,"categories":"A"},{"daysAfter":2,"categories":"A,B"},)"
    R"({"daysAfter":3,"categories":"A,B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]}})";

}  // namespace

EnumTexts<RCNorvikInternal> TextsOf(RCNorvikInternal) {
    using enum RCNorvikInternal;
    const NV_ProjectSettings& project = ProjectSettingsController::settings();
    return {
        {RCNV_HOME_BTNS_ORDER, ""},
        {RCNV_Condition_DebugInfo, ""},
        {RCNV_CONFIG_FETCHED, "false"},
        {RCNV_Currency_Default, R"({"vcName":"Gems","shortCode":"GE","amountUnsynced":50,"amount":50,"synced":true})"},
        {RCNV_AI_WIN_RATIO_DAYS_RANGE, "30"},
        {RCNV_AI_WIN_RATIO_TRIGGER, "60"},
        {RCNV_AI_WIN_RATIO_TRIGGER_MARGIN, "0"},
        {RCNV_AI_LEVELS_COUNT, "5"},
        {RCNV_ADS_PROBA, AdProbabilities},
        {RCNV_BONUS_DAILY, "20"},
        {RCNV_CONTACT_EMAIL, project.supportEmail},
        {RCNV_NOTIF_OPTIN_REPEAT_INTERVAL, "[1,3,3,7,10]"},
        {RCNV_NOTIF_IOS_OPTIN_DISABLED, "false"},
        {RCNV_ADS_ENABLE_SMART_BANNERS, "false"},
        {RCNV_FSTORE_UPDATE_INTERVAL_SEC, "900"},
        {RCNV_HYQ_URL, project.websiteUrl},
        {RCNV_TC_URL, project.termsUrl},
        {RCNV_PRIV_COOK_URL, project.privacyUrl},
        {RCNV_PLAYFAB_GEM_STORE_ID, "GemStore_V1.2.0"},
        {RCNV_PLAYFAB_CATALOG_ID, "Main"},
        {RCNV_BONUS_INVITE_SENT, "10"},
        {RCNV_BONUS_INVITE_CONVERTED, "90"},
        {BONUS_WIN_CHALL, "120"},
        {RCNV_RATE_US_REPEAT_INTERVAL, "[7]"},
        {RCNV_CROSS_PROMOTION_APPS, "[]"},
        {RCNV_AI_DEFAULT_LEVEL, "2"},
        {RCNV_NOTIF_OPTIN_MIN_ROUNDS, "10"},
        {RCNV_CUSTOM_STORE_CONFIG, CustomStoreConfig},
        {RCNV_GEMS_ENABLED, "true"},
        {RCNV_HOME_ENABLED, "true"},
        {RCNV_NOTIF_SEGMENTS, NotificationSegments},
        {RCNV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT, "90"},
        {RCNV_NOTIF_MIN_HOURS_INTERVAL, "12"},
        {RCNV_POWERBUTTON_DISABLED_HEXCOLOR, "FFFFFF"},
        {RCNV_ENGAGEMENT, "{}"},
        {RCNV_IDFA, ""},
        {RCNV_SURVEYS_CONFIG, ""},
        {RCNV_CONTINUEGAME_MREC, "false"},
        {RCNV_GAME_EVENTS_LIMIT, R"({"Type":"GAMESTAT","Param":"GamesPlayed","ValueStr":"100"})"},
        {RCNV_BYPASS_HOME_FIRST_SESSION, "false"},
        {RCNV_TUTORIAL_CONFIG, ""},
        {RCNV_ABTEST_GROUP, "Default"},
        {RCNV_CROSS_PROMOTION_APP_DEFINITION, ""},
        {RCNV_CROSS_PROMOTION_ADS, ""},
        {RCNV_CROSS_PROMOTION_MORE_GAMES, ""},
        {RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES, "0"},
        {RCNV_ONLINE_CONFIG, ""},
        {RCNV_ONLINE_MULTIPLAYER_CONFIG, ""},
        {RCNV_ONLINE_MULTIPLAYER_GEM_COST, "4"},
        {RCNV_CHEATS_REWARDEDVIDEO, ""},
        {RCNV_LOCALIZATION_CONFIG, ""},
        {RCNV_GAME_REWARD_CONFIG, ""},
        {RCNV_CHEATS_TUTORIAL_ENABLED, "false"},
        {RCNV_LOCAL_NOTIF_ENABLED, ""},
        {RCNV_CUSTOM_STORE_ENABLED, ""},
        {RCNV_ADS_ENABLED_AFTER_DAYS, ""},
        {RCNV_ADS_EVENT_IMPRESSION_COUNT, ""},
        {RCNV_ADS_APPLOVIN_VERBOSE_LOGGING, ""},
        {RCNV_ADS_MUTED, ""},
    };
}

}  // namespace Norvik
