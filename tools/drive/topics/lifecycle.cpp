#include "drive/driver.h"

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

}  // namespace

void AddLifecycle(Repertoire& repertoire) {
    repertoire.commands["wait"] = {"SECONDS", Wait};
    repertoire.commands["until"] = {"NAME [SECONDS]", WaitUntil};
    repertoire.commands["restart"] = {"[DAYS]", Restart, Needs::Nothing};
}
