/*
 * Derives conversion events from lifecycle, persona and app-open reports, and sends the segment
 * properties that go with them. Single conversions are triggered directly; the numbered critical
 * events are combinations, worked out again in CheckCriticalEvents from what has been triggered,
 * the player's statistics and the notification consent. Nothing critical is triggered before
 * User_New_Conversion has been. Lifecycle and engagement changes also end in a new persona check.
 */
#include <algorithm>

#include "analytics/analytics_manager.h"
#include "foundation/tutorial/onboarding_config_firestore.h"
#include "player/user_data.h"
#include "ui/windows/screen_definition.h"

namespace Norvik::inline Analytics {
namespace {

using LifecycleEvent = NV_Analytics_Conversion_Lifecycle_Event;
using PersonaEvent = NV_Analytics_Conversion_Persona_Event;
using RetentionEvent = NV_Analytics_Conversion_Retention_Event;

// The result is empty for a lifecycle that has no conversion of its own. There is no default case,
// so a compiler can warn when a new lifecycle is not handled.
std::optional<LifecycleEvent> ConvertLifecycleToEvent(HYQ_Lifecycle lifecycle) {
    switch (lifecycle) {
        case HYQ_Lifecycle::New_User: return LifecycleEvent::New_User_Conversion;
        case HYQ_Lifecycle::User_New: return LifecycleEvent::User_New_Conversion;
        case HYQ_Lifecycle::User_M1: return LifecycleEvent::User_M1_Conversion;
        case HYQ_Lifecycle::User_Retained: return LifecycleEvent::User_Retained_Conversion;
        case HYQ_Lifecycle::User_Resurrected: return LifecycleEvent::User_Resurected_Conversion;
        // An install is not a conversion: the caller still sends the segment property, but
        // triggers nothing.
        case HYQ_Lifecycle::Install: break;
    }
    return std::nullopt;
}

// Gives the last milestone reached, so a missed day still counts: day 5 is not below 3 but is
// below 7, and yields Retention_D3. The tests must stay in ascending order, because the first
// match wins. Day 0 is handled by the caller and must not get here, as it would yield
// Retention_D1.
RetentionEvent RetentionBucket(int daysSinceInstall) {
    if (daysSinceInstall < 3) return RetentionEvent::Retention_D1;
    if (daysSinceInstall < 7) return RetentionEvent::Retention_D3;
    if (daysSinceInstall < 10) return RetentionEvent::Retention_D7;
    if (daysSinceInstall < 30) return RetentionEvent::Retention_D10;
    if (daysSinceInstall < 90) return RetentionEvent::Retention_D30;
    return RetentionEvent::Retention_D90;
}

}  // namespace

void NV_AnalyticsManager::OnHYQLifecycleChanged(HYQ_Lifecycle lifecycle) {
    if (const auto event = ConvertLifecycleToEvent(lifecycle)) {
        // Must come before the check, which returns early until User_New_Conversion has been
        // triggered.
        data.ConversionLifecycleEvents.at(*event).Trigger();
        CheckCriticalEvents();
    }
    SendProperty(NV_Analytics_Property::HYQ_Lifecycle_Segment, NameOf(lifecycle));
    CheckPersonas();
}

void NV_AnalyticsManager::OnHYQEngagementChanged(HYQ_Engagement engagement) {
    SendProperty(NV_Analytics_Property::HYQ_Engagement_Segment, NameOf(engagement));
    CheckPersonas();
}

void NV_AnalyticsManager::OnPersonnaConversion(NV_Analytics_Persona persona) {
    // The event is found by name: a persona called User_D1_Engaged_High needs an event called
    // User_D1_Engaged_High_Conversion. Renaming either one breaks the link without a compile
    // error. A persona without a matching event is skipped, and the check below still runs.
    if (const auto event = ParseEnum<PersonaEvent>(NameOf(persona) + "_Conversion")) {
        data.ConversionPersonaEvents.at(*event).Trigger();
    }
    CheckCriticalEvents();
}

void NV_AnalyticsManager::OnPersonnaChanged(std::span<const NV_Analytics_Persona> /*personas*/,
                                            NV_Analytics_Persona maxPersona) {
    SendProperty(NV_Analytics_Property::HYQ_Main_Persona, NameOf(maxPersona));
}

void NV_AnalyticsManager::OnAppOpened(int firstAppOpenedTimeStamp, int currentDayTimestamp,
                                      std::optional<DateTime> lastDayAppOpenedFull, bool isFirstOpenDaily) {
    SendLastOpenDate(lastDayAppOpenedFull);
    // With a first opening on day 20000 and today being day 20005, the difference is 5.
    HandleRetention(currentDayTimestamp - firstAppOpenedTimeStamp, isFirstOpenDaily);
}

// On the install day the first opening is no return, so only a later one counts, as Retention_D0.
// From then on only the first opening of a day counts: day 3 triggers Retention_D3 once, and
// further openings that day trigger nothing.
void NV_AnalyticsManager::HandleRetention(int daysSinceInstall, bool dailyFirstOpen) {
    if (daysSinceInstall == 0 && !dailyFirstOpen) {
        data.ConversionRetentionEvents.at(RetentionEvent::Retention_D0).Trigger();
        // Needed in this branch only, because Retention_D0 is the one retention event that the
        // critical conditions read.
        CheckCriticalEvents();
    } else if (daysSinceInstall != 0 && dailyFirstOpen) {
        data.ConversionRetentionEvents.at(RetentionBucket(daysSinceInstall)).Trigger();
    }
}

void NV_AnalyticsManager::CheckPersonas() {
    UserData::userStats().CheckPersonas(UserData::onboardingConfig().OnboardingComplete());
}

void NV_AnalyticsManager::CheckCriticalEvents() {
    // The gate for all critical events, including those that depend on a persona.
    if (!data.ConversionLifecycleEvents.at(LifecycleEvent::User_New_Conversion).AlreadyTriggered()) return;

    const bool cameBack = data.ConversionRetentionEvents.at(RetentionEvent::Retention_D0).AlreadyTriggered();
    // Comes from the statistics rather than from an event, so a store visit takes effect at the
    // next check that another report starts.
    const bool sawStore = UserData::userStats().GetScreenViewCount(ScreenType::CUSTOMIZATION_STORE) > 0;
    const bool usedPower = Custom(NV_Analytics_Custom_Event::Power_Used).AlreadyTriggered();
    // A player who has not answered yet counts as not opted in.
    const bool optedIn = UserData::preferences().notificationSettings.pushNotificationsConsent.value_or(false);
    const auto reached = [this](PersonaEvent event) {
        return data.ConversionPersonaEvents.at(event).AlreadyTriggered();
    };

    using enum NV_Analytics_Conversion_UA_Event;
    // With no conditions, this one follows as soon as the gate is open.
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_1, {});
    // The combinations are tested independently, so several can fire in one check. With only
    // cameBack and usedPower true, and no persona reached, events 1, 2, 4 and 5 are triggered.
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_2, {usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_3, {sawStore});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_4, {cameBack});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_5, {cameBack, usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_6, {cameBack, sawStore});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_7, {sawStore, usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_8, {cameBack, sawStore, usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_9, {optedIn});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_10, {optedIn, usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_11, {optedIn, sawStore});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_12, {optedIn, cameBack});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_13, {optedIn, cameBack, usedPower});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_14, {optedIn, cameBack, sawStore});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_15, {optedIn, usedPower, sawStore});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_16, {optedIn, usedPower, sawStore, cameBack});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_17, {reached(PersonaEvent::User_D1_Engaged_High_Conversion)});
    TriggerCriticalEvent(Hyq_Conversion_Critical_Event_18, {reached(PersonaEvent::User_D3_Engaged_High_Conversion)});
}

void NV_AnalyticsManager::TriggerCriticalEvent(NV_Analytics_Conversion_UA_Event event,
                                               std::initializer_list<bool> conditions) {
    // all_of is true for an empty range, which is what lets event 1 pass without conditions.
    if (std::ranges::all_of(conditions, std::identity{})) data.ConversionUAEvents.at(event).Trigger();
}

}  // namespace Norvik::inline Analytics
