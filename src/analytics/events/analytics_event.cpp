/*
 * Takes a triggered event from the game to its delegate. A trigger packs its parameters, then
 * sends at once if the manager is ready or leaves the event in the manager's queue. Sending raises
 * a count in the preferences, and that count is what holds back repeats of single events.
 */
#include "analytics/events/analytics_event.h"

#include "analytics/analytics_manager.h"
#include "platform/core/strings.h"
#include "platform/io/preferences.h"

namespace Norvik::inline Analytics {
namespace {

NV_AnalyticsManager& Manager() {
    return NV_AnalyticsManager::instance();
}

}  // namespace

AnalyticsEventData& AnalyticsEventData::SetDynamicEvent(std::string name) {
    dynamicEvtName = std::move(name);
    return *this;
}

AnalyticsEventData& AnalyticsEventData::SetParameters(EventParameters values) {
    parameters = std::move(values);
    return *this;
}

void AnalyticsEventCore::Trigger(EventParameters parameters) {
    if (RefuseRepeat()) return;
    SendOrQueue(AnalyticsEventData().SetParameters(std::move(parameters)),
                "NV_AnalyticsManager is not initialized. Sent delayed...");
}

void AnalyticsEventCore::TriggerDynamic(std::string_view dynamicSuffix, EventParameters parameters) {
    // The notice is all that happens: the event still goes out.
    if (single) Manager().Log(Format("Dynamic Event {0} cannot be marked as single. Ignoring.", name));
    // An event named "Level_Up" with the suffix "Gold" goes out as "level_up_gold".
    const std::string dynamicName = ToLower(Concat(name, "_", dynamicSuffix));
    SendOrQueue(AnalyticsEventData().SetDynamicEvent(dynamicName).SetParameters(std::move(parameters)),
                Format("Service is not initialized. [{0}] send delayed...", name));
}

void AnalyticsEventCore::TriggerWithSuffix(std::string_view suffix, EventParameters parameters) {
    if (suffixEnabled && !suffix.empty()) return TriggerDynamic(suffix, std::move(parameters));
    Trigger(std::move(parameters));
}

void AnalyticsEventCore::SendOrQueue(AnalyticsEventData data, std::string_view delayNotice) {
    if (Manager().IsReady()) return SendEvent(data);
    Manager().Log(delayNotice);
    Manager().CacheEvent(*this, std::move(data));
}

void AnalyticsEventCore::SendEvent(const AnalyticsEventData& data) {
    // Asked again here, since a single event may have been queued more than once.
    if (!data.isDynamic() && RefuseRepeat()) return;
    // Counted before delivery, so a send that throws or finds no delegate counts too. Dynamic
    // sends use the same key as plain ones, so after a dynamic send, a plain trigger of a single
    // event is refused.
    Preferences::SetInt(playerPrefsKeyName(), TriggerCount() + 1);
    try {
        if (!Deliver(data)) Manager().LogWarning("Event " + name + " not sent sent. delegate is null.");
    } catch (const std::exception& error) {
        // Stops here, so that a failing service does not disturb the game code that triggered the
        // event.
        Manager().LogException(error);
    }
}

bool AnalyticsEventCore::RefuseRepeat() const {
    // The stored count is read for single events alone; others pass without a look at the
    // preferences.
    if (!single || !AlreadyTriggered()) return false;
    Manager().Log("Event " + name + " already sent. Ignoring.");
    return true;
}

int AnalyticsEventCore::TriggerCount() const {
    return Preferences::GetInt(playerPrefsKeyName());
}

}  // namespace Norvik::inline Analytics
