#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/desktop_app.h"
#include "bench/bench.h"
#include "bench/usage.h"
#include "drive/robot.h"
#include "drive/table_check.h"
#include "drive/topics/play.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/io/temporary_folder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "table/ui_manager.h"

namespace {

using namespace std::chrono_literals;
using Steady = FrameLoop::Steady;

constexpr double SettleSeconds = 4;
constexpr double IdleSeconds = 10;
constexpr auto LongestWait = 60s;
/// A player who knows the game well: the app has this long to itself before each tap or drag of the robot.
constexpr auto MovePace = 500ms;
constexpr std::uint64_t MatchSeed = 1;

bool HomeTakesTaps() {
    const auto isInReach = [](const Sighting& button) { return Sight::ReachOf(button).point.has_value(); };
    return Scenes::ActiveName() == "Home" && std::ranges::any_of(Sight::Find("PlayComputer"), isInReach);
}

bool TableAwaitsMove() {
    return CurrentTable() && CurrentTable()->AwaitsMove();
}

/// Lets the app run as it does by itself, for that long.
void LetPass(FrameLoop& loop, Steady::duration time) {
    for (const auto end = Steady::now() + time; Steady::now() < end;) loop.Step(end);
}

/// Processor time in milliseconds: of the whole process, and of the main thread.
struct Busy {
    double process = Usage::ProcessMilliseconds();
    double mainThread = Usage::ThreadMilliseconds();
};

/// Lets the app run until the condition holds and the app has come to rest, and answers the processor time at the last
/// frame that it drew on the way.
Busy RunToRest(FrameLoop& loop, bool (*condition)()) {
    Busy atLastDraw;
    for (const auto end = Steady::now() + LongestWait; !condition() || !loop.IsResting();) {
        if (Steady::now() > end) throw DriveError("stuck in " + Scenes::ActiveName());
        const int drawn = loop.DrawnFrames();
        loop.Step(end);
        if (loop.DrawnFrames() != drawn) atLastDraw = Busy();
    }
    return atLastDraw;
}

void MeasureIdling(FrameLoop& loop, std::string_view screen) {
    LetPass(loop, std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(SettleSeconds)));
    const int drawnBefore = loop.DrawnFrames();
    const int takenBefore = loop.TakenFrames();
    const double busyBefore = Usage::ProcessMilliseconds();
    const double elapsed = Milliseconds([&] {
        LetPass(loop, std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(IdleSeconds)));
    });
    Report(fmt::format("idle_{}_frames", screen), loop.TakenFrames() - takenBefore);
    Report(fmt::format("idle_{}_cpu_percent", screen), 100 * (Usage::ProcessMilliseconds() - busyBefore) / elapsed);
    Report(fmt::format("idle_{}_draws", screen), loop.DrawnFrames() - drawnBefore);
}

/// From a tap on Home to a table on which the cards have been dealt and the player is to move.
void GoToTable(FrameLoop& loop, Robot& robot) {
    // The same cards from here on, whatever the start drew from the app's sequence on the way.
    Random::Seed(MatchSeed);
    const double before = Usage::ProcessMilliseconds();
    robot.Tap("PlayComputer");
    robot.Tap("NewGame");
    Report("home_to_table_cpu_ms", RunToRest(loop, TableAwaitsMove).process - before);
}

/// One whole match by the robot's moves, each after the app has had `MovePace` to itself.
void MeasureMatch(FrameLoop& loop, Robot& robot) {
    const int drawnBefore = loop.DrawnFrames();
    const double busyBefore = Usage::ProcessMilliseconds();
    const double elapsed = Milliseconds([&] { PlayMatch(robot, [&](bool (*)()) { LetPass(loop, MovePace); }); });
    Report("match_cpu_s", (Usage::ProcessMilliseconds() - busyBefore) / 1000);
    Report("match_window_frames", loop.DrawnFrames() - drawnBefore);
    Report("match_seconds", elapsed / 1000);
}

}  // namespace

// bench-game-window home|table|match: a new player's start of the real game, measured on the way to that screen, and
// then what the screen costs.
int main(int argc, char** argv) try {
    if (argc != 2) return EXIT_FAILURE;
    const std::string_view mode = argv[1];
    const TemporaryFolder data;
    // The same cards every time, so that one match is as long as the next, as far as the pace of the real clock allows.
    DesktopApp app({.dataDir = data.Root()}, [] { Random::Seed(MatchSeed); });
    FrameLoop& loop = app.Loop();
    // The robot's finger moves in every frame that it is down, as a mouse does.
    Robot robot([&] { loop.StepNow(); });

    const Busy start = RunToRest(loop, HomeTakesTaps);
    Report("cpu_ms", start.process);
    Report("main_thread_ms", start.mainThread);
    Report("draws", loop.DrawnFrames());
    Report("width", Screen::Size().x);
    Report("height", Screen::Size().y);
    if (mode == "home") return EXIT_SUCCESS;

    if (mode == "table") MeasureIdling(loop, "home");
    GoToTable(loop, robot);
    if (mode == "match") {
        MeasureMatch(loop, robot);
        return EXIT_SUCCESS;
    }
    MeasureIdling(loop, "table");
    const Usage::Memory memory = Usage::CurrentMemory();
    Report("resident_mib", memory.resident);
    Report("unshared_mib", memory.unshared);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench-game-window: {}\n", error.what());
    return EXIT_FAILURE;
}
