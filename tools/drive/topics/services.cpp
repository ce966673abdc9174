#include "backend/services.h"

#include "drive/driver.h"
#include "platform/core/strings.h"

namespace {

/// The state of the world outside, which a restart of the app does not mend.
struct Outside {
    bool online = true;
    std::map<Backend::Service, Backend::Fault> faults;

    void Apply() const {
        Device::SetReachability(online ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable);
        for (const auto [service, fault] : faults) Backend::Services::instance().faults.Set(service, fault);
    }
};

void SetConfig(Driver&, ScriptLine& line) {
    const std::string key = line.Word();
    Backend::Services::instance().embedded.SetRemoteConfig(key, line.Text());
}

void SetOnline(Outside& outside, ScriptLine& line) {
    const std::string state = line.Word();
    if (state != "on" && state != "off") throw DriveError(state + " is neither on nor off");
    outside.online = state == "on";
    outside.Apply();
}

void SetFault(Outside& outside, ScriptLine& line) {
    const std::string name = line.Word();
    if (name != "all" && !Backend::ServiceNamed(name)) {
        throw DriveError("no such service; there are " + Join(Backend::ServiceNames, ", "));
    }
    const auto fault = Backend::FaultNamed(line.Word());
    if (!fault) throw DriveError("a service is up, down, slow, error or garbage");

    for (const std::string_view each : Backend::ServiceNames) {
        if (name == "all" || name == each) outside.faults[*Backend::ServiceNamed(each)] = *fault;
    }
    outside.Apply();
}

/// Prints what a service that only listens has received, one entry a line after their count; with a count, fails
/// unless it has received that many.
void Received(Driver& driver, ScriptLine& line) {
    const std::string name = line.Word();
    const auto service = Backend::ServiceNamed(name);
    if (!service) throw DriveError("no such service; there are " + Join(Backend::ServiceNames, ", "));
    const auto expected = line.AtEnd() ? std::nullopt : std::optional<std::size_t>(line.Count());

    const auto entries = Backend::Services::instance().embedded.journal.Read(*service);
    driver.Print("received " + std::to_string(entries.size()));
    for (const Backend::JournalEntry& entry : entries)
        driver.Print(entry.kind + " " + entry.name + " " + entry.details);
    if (expected && entries.size() != *expected) {
        throw DriveError(name + " has received " + std::to_string(entries.size()) + ", not " +
                         std::to_string(*expected));
    }
}

}  // namespace

void AddServices(Repertoire& repertoire) {
    const auto outside = std::make_shared<Outside>();
    const auto change = [outside](void (*set)(Outside&, ScriptLine&)) {
        return [=](Driver&, ScriptLine& line) { set(*outside, line); };
    };
    repertoire.commands["config"] = {"KEY TEXT", SetConfig, Needs::Services};
    repertoire.commands["online"] = {"on|off", change(SetOnline), Needs::Services};
    repertoire.commands["service"] = {"NAME|all up|down|slow|error|garbage|throttled", change(SetFault),
                                      Needs::Services};
    repertoire.commands["received"] = {"NAME [COUNT]", Received, Needs::Services};
    repertoire.onLaunch.emplace_back([outside] { outside->Apply(); });
}
