#include "drive/driver.h"
#include "drive/sight.h"
#include "foundation/logging/debug.h"

namespace {

void Expect(Driver& driver, ScriptLine& line) {
    const std::string name = line.Word();
    driver.Expect(name, line.Text());
}

void Absent(Driver& driver, ScriptLine& line) {
    driver.Absent(line.Text());
}

void Tree(Driver& driver, ScriptLine&) {
    for (const std::string& description : Sight::Tree()) driver.Print(description);
}

void Shot(Driver& driver, ScriptLine& line) {
    driver.Shot(line.Text());
}

void PrintLog(Driver& driver, ScriptLine&) {
    for (const Norvik::Log& record : Norvik::Debug::Logs()) driver.Print(record.ToString());
}

}  // namespace

void AddLooking(Repertoire& repertoire) {
    repertoire.commands["expect"] = {"NAME TEXT", Expect};
    repertoire.commands["absent"] = {"NAME", Absent};
    repertoire.commands["tree"] = {"", Tree};
    repertoire.commands["shot"] = {"FILE.png", Shot};
    repertoire.commands["log"] = {"", PrintLog};
}
