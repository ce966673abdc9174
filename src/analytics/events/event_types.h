#pragma once

// The members' names, misspellings included, are what the services receive and what stored counters are keyed by.

namespace Norvik::inline Analytics {

enum class NV_Analytics_Custom_Event {
    Test_Event,
    Consent_Optin,
    Tutorial_Completion,
    Onboarding_Complete,
    Game_Start,
    Game_Resume,
    Game_Pause,
    Game_Abort,
    Game_End,
    Round_Start,
    Round_End,
    Screen_View,
    Cross_Promo_Click,
    Cross_Promo_View,
    Invite_Send,
    Rate,
    Purchase,
    Power_Used,
    Design_Change,
    Notification_Open,
    Norvik_Initialized,
};

enum class NV_Analytics_Ad_Event { Ad_Request, Ad_Receive, Ad_Click, Ad_View, Rewarded_Request };

/// Numbered like the ad service's `AdType`.
enum class NV_Analytics_Ad_Type { BANNER, INTERSTITIAL, REWARDED_VIDEO, MREC };

/// The game's own events, of which this game has none.
enum class GM_Analytics_Event { None };

/// The names of event parameters. The first three go with every event.
enum class NV_Analytics_Parameters {
    HYQ_ID,
    AF_ID,
    DEBUG_MODE,
    CURRENCY,
    REVENUE,
    CONTENT_TYPE,
    CONTENT,
    CONTENT_ID,
    QUANTITY,
    VALUE,
    AD_TYPE,
    AD_PLACEMENT,
    CONSENT_POLICY,
    GAME,
    TOTAL,
    RATE,
    MAX_RATE,
    AI_LEVEL,
    MODE,
    WIN_RATIO,
    GAME_ID,
    ROUND_ID,
    SCORE,
    ORIGIN,
    NAME,
    DURATION,
};

/// The user properties.
enum class NV_Analytics_Property {
    Onboarding_Journey_Compl,
    HYQ_Lifecycle_Segment,
    HYQ_Engagement_Segment,
    HYQ_Main_Persona,
    Preferred_Mode,
    Preferred_Mode_1W,
    Preferred_Mode_1M,
    Onboarding_IDFA_Authorized,
    Install_Date,
    Last_Open_Date,
    Music,
    Background,
    CustomPiece,
    Notification_Preference,
    Appsflyer_User_ID,
    HYQ_ID,
    Ads_Enabled,
    First_Install_Version,
    AB_Test_Group,
    DEV_MODE_ENABLED,
};

}  // namespace Norvik::inline Analytics
