#include "platform/core/alarm.h"

#include <algorithm>
#include <vector>

#include "platform/core/static.h"
#include "platform/core/waits.h"

inline namespace Platform {
namespace {

Static<std::vector<const Alarm*>> alarms;

}  // namespace

Alarm::Alarm() {
    alarms->push_back(this);
}

Alarm::~Alarm() {
    // An alarm may outlast the run that made it.
    if (alarms.Exists()) std::erase(*alarms, this);
}

void Alarm::SetGameTime(double time) {
    moment = Detail::RealTimeOfGameTime(time);
}

std::optional<double> Alarm::Earliest() {
    std::optional<double> earliest;
    for (const Alarm* alarm : *alarms) {
        const std::optional<double> moment = alarm->moment;
        if (moment && *moment > Time::Real() && (!earliest || *moment < *earliest)) earliest = moment;
    }
    return earliest;
}

}  // namespace Platform
