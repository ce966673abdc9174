#include "drive/driver.h"

namespace {

void Tap(Driver& driver, ScriptLine& line) {
    driver.Tap(line.Text());
}

void Drag(Driver& driver, ScriptLine& line) {
    const std::string from = line.Word();
    driver.Drag(from, line.Word());
}

void Scroll(Driver& driver, ScriptLine& line) {
    const std::string name = line.Word();
    driver.Scroll(name, static_cast<float>(line.Number()));
}

void Type(Driver& driver, ScriptLine& line) {
    driver.Type(line.Text());
}

}  // namespace

void AddInput(Repertoire& repertoire) {
    repertoire.commands["tap"] = {"NAME", Tap};
    repertoire.commands["drag"] = {"NAME NAME", Drag};
    repertoire.commands["scroll"] = {"NAME POINTS", Scroll};
    repertoire.commands["type"] = {"TEXT", Type};
}
