#include "drive/driver.h"

#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "app/app.h"
#include "platform/core/console.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"
#include "platform/widgets/stage.h"

Driver::Driver(DriverOptions options, std::ostream& output)
    : Robot([this] { StepApp(); }), options(std::move(options)), output(output) {}

Driver::~Driver() = default;

void Driver::Run(std::string_view text) {
    ScriptLine line(text);
    if (line.AtEnd()) return;

    const std::string name = line.Word();
    const auto found = repertoire.commands.find(name);
    if (found == repertoire.commands.end()) {
        const auto nameOf = [](const auto& entry) { return entry.first; };
        throw DriveError("no such command; there are " + Join(repertoire.commands, ", ", nameOf));
    }
    const Command& command = found->second;
    if (command.needs == Needs::Services) Launch();
    if (command.needs == Needs::App) Start();

    command.run(*this, line);
    if (!line.AtEnd()) throw DriveError(fmt::format("too many arguments for {} {}", name, command.arguments));
    ThrowUnhandled();
}

void Driver::RunScript(std::istream& script, std::string_view scriptName) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Run(line);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}:{}: {}: {}", scriptName, number, Trim(line), error.what()));
        }
    }
}

void Driver::Launch() {
    if (app) return;
    firstSeed = FirstSeed();
    if (options.app.dataDir.empty()) options.app.dataDir = temporaryData.emplace().Root();

    const auto prepare = [this] {
        ListenToConsole();
        Random::Seed(options.seed);
        Clock::Simulate(options.date);
        if (temporaryData) Files::SetDurableWrites(false);
    };
    app = std::make_unique<App>(
        options.app,
        App::Surroundings{.dpi = options.dpi, .locale = options.locale, .virtualTime = true, .prepare = prepare});
    for (const auto& hook : repertoire.onLaunch) hook();
}

void Driver::Start() {
    Launch();
    if (std::exchange(started, true)) return;
    app->Start();
    Step();
}

void Driver::Quit() {
    if (!app) return;
    options.date = DateTime::UtcNow();
    options.seed = Random::Next();
    app.reset();
    started = false;
    ThrowUnhandled();
}

void Driver::Restart(double daysLater) {
    Quit();
    options.date = options.date.AddDays(daysLater);
    Start();
}

void Driver::Print(std::string_view line) {
    output << line << '\n' << std::flush;
}

void Driver::StepApp() {
    Start();
    stepStage ? stepStage() : Stage::Step(FrameSeconds);
    ThrowUnhandled();
    for (const auto& check : repertoire.invariants) check();
}

void Driver::ListenToConsole() {
    if (!options.app.debug) Console::SetEchoLevel(std::nullopt);
    Console::OnMessage().Add(*this, [this](Console::Level level, std::string_view text) {
        if (level == Console::Level::Unhandled) unhandled.emplace_back(text);
    });
}

void Driver::ThrowUnhandled() {
    if (!unhandled.empty()) throw DriveError("unhandled " + Join(std::exchange(unhandled, {}), "\nunhandled "));
}
