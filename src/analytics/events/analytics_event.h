#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analytics/events/parameter.h"
#include "platform/core/enum_names.h"

namespace Norvik::inline Analytics {

/// One triggering of an event.
struct AnalyticsEventData {
    bool isDynamic() const { return !dynamicEvtName.empty(); }

    AnalyticsEventData& SetDynamicEvent(std::string name);
    AnalyticsEventData& SetParameters(EventParameters values);

    std::string dynamicEvtName;  ///< empty for an event that each service names in its own way
    EventParameters parameters;
};

/// What the manager's queue needs of an event.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual void SendEvent(const AnalyticsEventData& data) = 0;
};

/// What the events of all six enumerations share: the triggers, and the count of sends, which outlasts the run.
/// A trigger never throws, and is queued while the manager is not ready.
class AnalyticsEventCore : public IAnalyticsEvent {
public:
    void Trigger(EventParameters parameters = {});
    /// Goes out as "name_suffix" in lower case, and is never held back for being single.
    void TriggerDynamic(std::string_view dynamicSuffix, EventParameters parameters = {});
    /// Dynamic if suffixes are enabled and there is one, and otherwise plain.
    void TriggerWithSuffix(std::string_view suffix, EventParameters parameters = {});

    void SendEvent(const AnalyticsEventData& data) final;

    const std::string& Name() const { return name; }
    void SetSuffixEnabled(bool enabled) { suffixEnabled = enabled; }

    std::string playerPrefsKeyName() const { return name + "_TimesSent"; }
    int TriggerCount() const;
    bool AlreadyTriggered() const { return TriggerCount() > 0; }

protected:
    AnalyticsEventCore(std::string name, bool single) : name(std::move(name)), single(single) {}

private:
    /// False if there is no callback for this form of the event.
    virtual bool Deliver(const AnalyticsEventData& data) const = 0;

    bool RefuseRepeat() const;
    void SendOrQueue(AnalyticsEventData data, std::string_view delayNotice);

    std::string name;
    bool single;  ///< sent at most once per install
    bool suffixEnabled = false;
};

template <class T>
using SendEventDelegate = std::function<void(T, const EventParameters&)>;
template <class T>
using SendDynamicEventDelegate = std::function<void(const std::string& name, T, const EventParameters&)>;

/// The long-lived object of one member of an event enumeration.
template <Enumeration T>
class NV_AnalyticsEvent final : public AnalyticsEventCore {
public:
    NV_AnalyticsEvent(T evtType, bool single, SendEventDelegate<T> send, SendDynamicEventDelegate<T> sendDynamic)
        : AnalyticsEventCore(NameOf(evtType), single),
          evtType(evtType),
          sendEventDelegate(std::move(send)),
          sendDynamicEventDelegate(std::move(sendDynamic)) {}

private:
    bool Deliver(const AnalyticsEventData& data) const override {
        if (data.isDynamic()) {
            if (!sendDynamicEventDelegate) return false;
            sendDynamicEventDelegate(data.dynamicEvtName, evtType, data.parameters);
        } else {
            if (!sendEventDelegate) return false;
            sendEventDelegate(evtType, data.parameters);
        }
        return true;
    }

    T evtType;
    SendEventDelegate<T> sendEventDelegate;
    SendDynamicEventDelegate<T> sendDynamicEventDelegate;
};

}  // namespace Norvik::inline Analytics
