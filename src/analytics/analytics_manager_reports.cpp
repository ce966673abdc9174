/*
 * Builds the parameters for gameplay, screen, ad, purchase and consent reports and triggers the
 * matching entry in the event tables. Small helpers turn values into named parameters, and decide
 * what a missing value looks like. Most reports end with the trigger; game flow and onboarding
 * also send properties, and a used cheat may complete a critical conversion.
 */
#include <algorithm>

#include "analytics/analytics_manager.h"
#include "engagement/notifications/notification_data.h"
#include "foundation/common/common.h"
#include "foundation/settings/game_settings.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

using enum NV_Analytics_Custom_Event;
using enum NV_Analytics_Parameters;
using GameFlow = NV_AnalyticsManager::NV_Analytics_GameFlow;

// A missing text is handed on as missing; a caller that wants a visible placeholder must supply
// it, as SendAdEvent does.
NV_Parameter TextValue(NV_Analytics_Parameters name, std::optional<std::string_view> text) {
    return NV_Parameter::FromString(name, text);
}

// A missing number is sent as 0, so a game step without a score looks the same as one with a score
// of 0.
NV_Parameter Number(NV_Analytics_Parameters name, std::optional<int> number) {
    return NV_Parameter::FromLong(name, number.value_or(0));
}

/// All its seconds, and three decimals: "75.250".
NV_Parameter Duration(TimeSpan span) {
    // Dividing the total ticks keeps minutes within the seconds: 1 minute and 15.25 seconds gives
    // 75, and the format adds the 250 milliseconds.
    return TextValue(DURATION, Format("{0}.{1:fff}", span.Ticks() / TimeSpan::TicksPerSecond, span));
}

// Gives the running game's own name. An invite sends it as the game invited to, a cross promotion
// as the place where it was shown.
NV_Parameter ThisApp(NV_Analytics_Parameters name) {
    return TextValue(name, NV_GameSettings::gameName());
}

std::optional<NV_Analytics_Custom_Event> EventOf(GameFlow step) {
    switch (step) {
        case GameFlow::GAME_START: return Game_Start;
        case GameFlow::GAME_RESUME: return Game_Resume;
        case GameFlow::ROUND_START: return Round_Start;
        case GameFlow::ROUND_END: return Round_End;
        case GameFlow::GAME_ABORT: return Game_Abort;
        case GameFlow::GAME_END: return Game_End;
        case GameFlow::GAME_PAUSE: return Game_Pause;
    }
    // Reached only by a value outside the enum, for which OnGameFlow triggers no event.
    return std::nullopt;
}

}  // namespace

void NV_AnalyticsManager::OnGameFlow(GameFlow step, std::string_view mode, int aiLevel, std::optional<int> winRatio,
                                     std::optional<int> gameID, std::optional<int> roundId, std::optional<int> score) {
    if (const auto event = EventOf(step)) {
        Custom(*event).Trigger({TextValue(MODE, mode), Number(AI_LEVEL, aiLevel), Number(WIN_RATIO, winRatio),
                                Number(GAME_ID, gameID), Number(ROUND_ID, roundId), Number(SCORE, score)});
    }
    constexpr int AllTime = -1;
    const UserStatistics& statistics = UserData::userStats();
    // Refreshed at every step, whether or not an event was found, over all time and over windows
    // of 7 and 30.
    SendProperty(NV_Analytics_Property::Preferred_Mode, statistics.GetPreferredMode(AllTime));
    SendProperty(NV_Analytics_Property::Preferred_Mode_1W, statistics.GetPreferredMode(7));
    SendProperty(NV_Analytics_Property::Preferred_Mode_1M, statistics.GetPreferredMode(30));
}

void NV_AnalyticsManager::OnScreenViewed(std::string_view origin, std::string_view screenName, int count,
                                         TimeSpan loadDuration) {
    // The name must match an entry exactly, including case. A listed screen sends nothing at all.
    if (std::ranges::count(ScreenViewBlacklist, screenName) > 0) return;
    EventParameters parameters;
    // An unknown origin is left out rather than sent as empty text.
    if (!origin.empty()) parameters.push_back(TextValue(ORIGIN, origin));
    parameters.push_back(TextValue(NAME, screenName));
    parameters.push_back(Number(TOTAL, count));
    // Zero is the default argument and stands for a duration that was not measured, so it is left
    // out too.
    if (loadDuration > TimeSpan()) parameters.push_back(Duration(loadDuration));
    // The name is passed twice on purpose: once for the trigger itself, and once among the
    // parameters as NAME.
    Custom(Screen_View).TriggerDynamic(screenName, std::move(parameters));
}

void NV_AnalyticsManager::OnTutorialCompleted(std::string_view tutorial, std::string_view droppedAt) {
    EventParameters parameters{TextValue(CONTENT, tutorial),
                               NV_Parameter::FromString("SUCCESS", Common::BoolToStr(droppedAt.empty()))};
    if (!droppedAt.empty()) parameters.push_back(NV_Parameter::FromString("DROPPED_AT", droppedAt));
    Custom(Tutorial_Completion).Trigger(std::move(parameters));
}

void NV_AnalyticsManager::InviteSent(std::string_view origin) {
    Custom(Invite_Send).Trigger({TextValue(ORIGIN, origin), ThisApp(GAME)});
}

void NV_AnalyticsManager::OnboardingComplete() {
    Custom(Onboarding_Complete).Trigger();
    SendProperty(NV_Analytics_Property::Onboarding_Journey_Compl, "true");
    // The persona check takes the onboarding state from the onboarding configuration, not from the
    // event just triggered, so that state must be up to date by now.
    CheckPersonas();
}

void NV_AnalyticsManager::OnAdClicked(NV_Analytics_Ad_Type ad, int clickCount,
                                      std::optional<std::string_view> placement) {
    SendAdEvent(NV_Analytics_Ad_Event::Ad_Click, ad, clickCount, placement);
}

void NV_AnalyticsManager::OnAdViewed(NV_Analytics_Ad_Type ad, int impressionCount,
                                     std::optional<std::string_view> placement) {
    SendAdEvent(NV_Analytics_Ad_Event::Ad_View, ad, impressionCount, placement);
}

void NV_AnalyticsManager::SendAdEvent(NV_Analytics_Ad_Event event, NV_Analytics_Ad_Type adType, int count,
                                      std::optional<std::string_view> placement) {
    // Kept in a local so that the text behind the views made from it lives until the trigger call
    // is over.
    const std::string type = NameOf(adType);
    // The ad type serves both as the dynamic part and as a parameter. A missing placement becomes
    // the text "null", so AD_PLACEMENT has a value in every ad click and view.
    data.AdEvents.at(event).TriggerDynamic(
        type, {TextValue(AD_TYPE, type), TextValue(AD_PLACEMENT, placement.value_or("null")), Number(TOTAL, count)});
}

void NV_AnalyticsManager::OnRewardedVideoRequested(std::string_view contentType, std::string_view content,
                                                   int gemValue) {
    data.AdEvents.at(NV_Analytics_Ad_Event::Rewarded_Request)
        .Trigger({TextValue(CONTENT_TYPE, contentType), TextValue(CONTENT, content), Number(VALUE, gemValue)});
}

void NV_AnalyticsManager::OnAppCrossPromoView(std::string_view appName) {
    Custom(Cross_Promo_View).Trigger({ThisApp(ORIGIN), TextValue(GAME, appName)});
}

void NV_AnalyticsManager::OnFeatureCrossPromoView(std::string_view featureName) {
    // Shares its event with the promotion of another app. The two differ by parameter: a feature
    // is sent as CONTENT, an app as GAME.
    Custom(Cross_Promo_View).Trigger({ThisApp(ORIGIN), TextValue(CONTENT, featureName)});
}

void NV_AnalyticsManager::OnAppCrossPromoClicked(std::string_view appName) {
    Custom(Cross_Promo_Click).Trigger({ThisApp(ORIGIN), TextValue(GAME, appName)});
}

void NV_AnalyticsManager::OnPurchaseValidated(std::string_view currency, std::string_view revenue,
                                              std::string_view contentID, std::string_view contentType, int quantity) {
    // Revenue stays the text it came as, so no digits are lost to parsing or rounding here.
    Custom(Purchase).Trigger({TextValue(CURRENCY, currency), TextValue(REVENUE, revenue), Number(QUANTITY, quantity),
                              TextValue(CONTENT_TYPE, contentType), TextValue(CONTENT_ID, contentID)});
}

void NV_AnalyticsManager::OnCheatUsed(std::string_view cheatName, int gemValue) {
    // Must run before the check, which asks this same event whether a power has been used. The gem
    // value goes out as TOTAL here, while customizations and rewarded videos use VALUE.
    Custom(Power_Used).TriggerWithSuffix(cheatName, {TextValue(CONTENT, cheatName), Number(TOTAL, gemValue)});
    CheckCriticalEvents();
}

void NV_AnalyticsManager::OnCustomizationChanged(std::string_view category, std::string_view variant, int gemValue) {
    Custom(Design_Change)
        .TriggerDynamic(category,
                        {TextValue(CONTENT_TYPE, category), TextValue(CONTENT, variant), Number(VALUE, gemValue)});
}

void NV_AnalyticsManager::OnConsentOptIn(bool consent, std::string_view policy) {
    // The answer is sent either way, so a refusal is an event too.
    Custom(Consent_Optin).Trigger({TextValue(VALUE, Common::BoolToStr(consent)), TextValue(CONSENT_POLICY, policy)});
}

void NV_AnalyticsManager::OnAppOpenendThroughNotification(const NotificationData* notificationData) {
    if (!notificationData) return;
    EventParameters parameters;
    // The keys of the notification's dictionary become the parameter names, so renaming one there
    // changes what is reported. With an empty dictionary the event is still triggered, without
    // parameters.
    for (const auto& [name, text] : notificationData->ToDict())
        parameters.push_back(NV_Parameter::FromString(name, text));
    Custom(Notification_Open).Trigger(std::move(parameters));
}

void NV_AnalyticsManager::OnRateOurAppSubmited(int rateValue, int maxRate, std::optional<std::string_view> content) {
    SendRateEvent(rateValue, maxRate, content);
}

void NV_AnalyticsManager::SendRateEvent(int rateValue, int maxRate, std::optional<std::string_view> content) {
    // Both the rating and its scale are sent, so that 4 of 5 can be told from 4 of 10. Absent
    // content is not replaced by a placeholder, unlike an ad placement.
    Custom(Rate).Trigger({Number(RATE, rateValue), Number(MAX_RATE, maxRate), TextValue(CONTENT, content)});
}

void NV_AnalyticsManager::OnNorvikInitialized(TimeSpan duration) {
    Custom(Norvik_Initialized).Trigger({Duration(duration)});
}

}  // namespace Norvik::inline Analytics
