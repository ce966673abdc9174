#include "drive/driver.h"
#include "platform/io/data_folder.h"

namespace {

void Wait(Driver& driver, ScriptLine& line) {
    driver.Wait(line.Number());
}

void WaitUntil(Driver& driver, ScriptLine& line) {
    const std::string name = line.Word();
    driver.Until(name, line.NumberOr(Robot::UntilSeconds));
}

void Restart(Driver& driver, ScriptLine& line) {
    driver.Restart(line.NumberOr(0));
}

/// Holds from the next start on. The app takes the device's language at its very first start.
void SetLocale(Driver& driver, ScriptLine& line) {
    driver.options.locale = Locale::Parse(line.Word());
}

/// Holds from the next start on.
void SetRegion(Driver& driver, ScriptLine& line) {
    driver.options.app.region = line.Word();
    if (DataFolder::IsOpen()) Files::Delete(DataFolder::PathOf("GeoData"));  // or the app would never ask again
}

}  // namespace

void AddLifecycle(Repertoire& repertoire) {
    repertoire.commands["wait"] = {"SECONDS", Wait};
    repertoire.commands["until"] = {"NAME [SECONDS]", WaitUntil};
    repertoire.commands["locale"] = {"LL[-CC]", SetLocale, Needs::Nothing};
    repertoire.commands["region"] = {"CC[-RR]", SetRegion, Needs::Nothing};
    repertoire.commands["restart"] = {"[DAYS]", Restart, Needs::Nothing};
}
