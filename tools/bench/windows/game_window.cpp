#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/desktop_app.h"
#include "bench/bench.h"
#include "bench/usage.h"
#include "drive/robot.h"
#include "drive/table_check.h"
#include "platform/core/time.h"
#include "platform/io/temporary_folder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "table/ui_manager.h"

namespace {

constexpr double SettleSeconds = 4;
constexpr double IdleSeconds = 10;

bool HomeTakesTaps() {
    const auto isInReach = [](const Sighting& button) { return Sight::ReachOf(button).point.has_value(); };
    return Scenes::ActiveName() == "Home" && std::ranges::any_of(Sight::Find("PlayComputer"), isInReach);
}

bool TableAwaitsMove() {
    return CurrentTable() && CurrentTable()->AwaitsMove();
}

void Await(Robot& robot, bool (*condition)()) {
    if (!robot.WaitFor(condition, Robot::UntilSeconds)) throw DriveError("stuck in " + Scenes::ActiveName());
}

/// A robot counts its waits in frames, but those of a still window come further apart.
void LetPass(FrameLoop& loop, double seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;) loop.Step();
}

void MeasureIdling(FrameLoop& loop) {
    const int drawnBefore = loop.DrawnFrames();
    const double busyBefore = Usage::ProcessMilliseconds();
    const double elapsed = Milliseconds([&] { LetPass(loop, IdleSeconds); });
    Report("idle_cpu_percent", 100 * (Usage::ProcessMilliseconds() - busyBefore) / elapsed);
    Report("idle_draws", loop.DrawnFrames() - drawnBefore);
}

}  // namespace

// bench-game-window home|table: a new player's start of the real game, measured on the way to that screen.
int main(int argc, char** argv) try {
    if (argc != 2) return EXIT_FAILURE;
    const TemporaryFolder data;
    DesktopApp app({.dataDir = data.Root()});
    Robot robot([&] { app.Loop().Step(); });

    Await(robot, HomeTakesTaps);
    Report("cpu_ms", Usage::ProcessMilliseconds());
    Report("main_thread_ms", Usage::ThreadMilliseconds());
    Report("draws", app.Loop().DrawnFrames());
    Report("width", Screen::Size().x);
    Report("height", Screen::Size().y);
    if (std::string_view(argv[1]) == "home") return EXIT_SUCCESS;

    robot.Tap("PlayComputer");
    robot.Tap("NewGame");
    Await(robot, TableAwaitsMove);
    LetPass(app.Loop(), SettleSeconds);
    MeasureIdling(app.Loop());
    const Usage::Memory memory = Usage::CurrentMemory();
    Report("resident_mib", memory.resident);
    Report("unshared_mib", memory.unshared);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench-game-window: {}\n", error.what());
    return EXIT_FAILURE;
}
