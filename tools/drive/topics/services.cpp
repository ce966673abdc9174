#include "backend/services.h"

#include <fmt/format.h>

#include "drive/driver.h"

namespace {

using Backend::Services;

void SetConfig(Driver&, ScriptLine& line) {
    const std::string key = line.Word();
    Services::instance().embedded.SetRemoteConfig(key, line.Text());
}

/// The faults that a script has set. Like a real outage, they outlast a restart of the app.
class Outage {
public:
    void SetOnline(ScriptLine& line) {
        const std::string state = line.Word();
        if (state != "on" && state != "off") throw DriveError("expected on or off");
        reachability = state == "on" ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable;
        Device::SetReachability(reachability);
    }

    void SetService(ScriptLine& line) {
        const std::string name = line.Word();
        const auto service = Backend::ServiceNamed(name);
        if (!service && name != "all") {
            throw DriveError(fmt::format("no such service; there are all, {}", Join(Backend::ServiceNames, ", ")));
        }
        const auto fault = Backend::FaultNamed(line.Word());
        if (!fault) throw DriveError("expected up, down, slow, error or garbage");

        Backend::Faults& current = Services::instance().faults;
        service ? current.Set(*service, *fault) : current.SetAll(*fault);
        faults = current;
    }

    void Resume() const {
        Device::SetReachability(reachability);
        Services::instance().faults = faults;
    }

private:
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    Backend::Faults faults;
};

}  // namespace

void AddServices(Repertoire& repertoire) {
    const auto outage = std::make_shared<Outage>();
    repertoire.commands["config"] = {"KEY TEXT", SetConfig, Needs::Services};
    repertoire.commands["online"] = {"on|off", [outage](Driver&, ScriptLine& line) { outage->SetOnline(line); },
                                     Needs::Services};
    repertoire.commands["service"] = {"NAME|all up|down|slow|error|garbage",
                                      [outage](Driver&, ScriptLine& line) { outage->SetService(line); },
                                      Needs::Services};
    repertoire.onLaunch.emplace_back([outage] { outage->Resume(); });
}
