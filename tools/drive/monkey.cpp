/*
 * Drives the app with random actions. Act draws one habit by weight; the habit takes its targets
 * from PickControl or PickPlace, adds a line to the trail and then acts through the driver or the
 * pointer. The line is written before the action, so if the app fails during it, the trail already
 * names it. The counts in timesPicked last from one call to the next and steer later choices
 * towards controls that have been touched less.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/table_check.h"
#include "drive/topics/play.h"
#include "game/game.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"

namespace {

constexpr std::size_t TrailLength = 25;
constexpr double SecondsPerDay = 24 * 60 * 60;

/// The overlay's buttons that end or freeze the app on purpose.
constexpr std::array Spared{"CrashTest", "FreezeTest"};

// A doubled backslash leaves a backslash and a letter in the string, which is the notation that
// Robot::Type turns into backspace and return.
constexpr std::array Phrases{
    "Ada",       "<b>{0}</b>", "  ",  "-1",
    "Żółć 漢字", "\\b\\b\\b",  "\\n", "a text that is a good deal longer than any field expects it to be"};

// The frontmost hit alone decides, and its whole path is searched, so a label inside a spared
// button counts as well. A point that hits nothing is not spared.
bool IsSpared(Vec2 point) {
    const std::vector<Pointer::Hit> hits = Pointer::HitTest(point);
    return !hits.empty() &&
           std::ranges::any_of(Spared, [&](const char* name) { return Contains(hits.front().object->Path(), name); });
}

/// All cards count as one control, or there would be little time for anything else.
std::string KindOf(const Object& control) {
    const std::string path = control.Path();
    return Contains(path, "/Hand/") ? "Hand" : path;
}

bool IsRoundOver() {
    // The table comes first, so that the dealer is asked only while there is one.
    return CurrentTable() && Game::Manager().dealer.State() == RoundState::RoundOver;
}

bool IsOnline() {
    return Device::Reachability() != NetworkReachability::NotReachable;
}

}  // namespace

Monkey::Monkey(Driver& driver) : driver(driver), random(Random::Next()) {}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int percent;
    };
    // The percentages must add up to 100, as they do here, so that each roll from 0 to 99 ends at
    // a habit. With a smaller sum a high roll would run past the table, and there would be no
    // habit to call.
    constexpr Habit Habits[] = {{&Monkey::Tap, 40},           {&Monkey::DoubleTap, 10},
                                {&Monkey::TapTwoControls, 7}, {&Monkey::TapAnywhere, 4},
                                {&Monkey::Drag, 9},           {&Monkey::Hold, 3},
                                {&Monkey::PlayOn, 10},        {&Monkey::Wait, 11},
                                {&Monkey::Pause, 3},          {&Monkey::SwitchConnection, 3}};

    if (Keyboard::Focused() && OneIn(2)) return Type();
    int roll = random.Range(0, 100);
    // Each habit takes its share off the roll, and the one that brings it below zero is chosen: 55
    // becomes 15, then 5, then -2, which is TapTwoControls.
    const Habit* habit = std::ranges::find_if(Habits, [&](const Habit& each) { return (roll -= each.percent) < 0; });
    (this->*habit->act)();
    if (!OneIn(3)) driver.Wait(Span(Robot::FrameSeconds, 1));
}

std::string Monkey::Trail() const {
    return Join(trail, "\n");
}

void Monkey::Tap() {
    TapAt(PickControl());
}

void Monkey::DoubleTap() {
    // Picked once, so that the second tap goes to the same point even if the first has moved or
    // closed the control.
    const Target target = PickControl();
    TapAt(target);
    driver.Wait(Span(0.001, 0.2));
    TapAt(target);
}

/// The second is chosen before the first has answered, as by a player who changes their mind.
void Monkey::TapTwoControls() {
    for (const Target& target : {PickControl(), PickControl()}) TapAt(target);
}

void Monkey::TapAnywhere() {
    TapAt(PickPlace());
}

void Monkey::Drag() {
    const Target from = PickControl();
    const Target to = OneIn(2) ? PickControl() : PickPlace();
    Note(fmt::format("drag {} to {}", from.name, to.name));
    if (!IsSpared(from.point)) driver.DragBetween(from.point, to.point);
}

/// Keeps the finger down while the app goes on, or goes to the background.
void Monkey::Hold() {
    const Target from = PickControl();
    const Target to = OneIn(2) ? from : PickPlace();
    if (IsSpared(from.point)) return;
    Note(fmt::format("hold {} over {}", from.name, to.name));
    // The pointer is used directly because time has to pass between press and release. Wait or
    // Pause adds a trail line of its own.
    Pointer::Press(from.point);
    driver.Step();
    Pointer::Move(to.point);
    OneIn(3) ? Pause() : Wait();
    Pointer::Release(to.point);
    driver.Step();
}

void Monkey::Type() {
    const char* phrase = Phrases.at(random.Range(0, static_cast<int>(Phrases.size())));
    Note(fmt::format("type \"{}\"", phrase));
    driver.Type(phrase);
}

/// Stops where a round ends, to leave that moment to the other habits.
void Monkey::PlayOn() {
    const int taps = static_cast<int>(Span(1, 300));
    Note(fmt::format("play on, up to {} times", taps));
    for (int tap = 0; tap < taps; ++tap) {
        // Only the change from running to over stops the loop, so a call that starts on a finished
        // round can tap on into the next.
        const bool wasOver = IsRoundOver();
        TapOnwards(driver);
        driver.Wait(0.25);
        if (!wasOver && IsRoundOver()) return;
    }
}

void Monkey::Wait() {
    const double seconds = Span(0.1, OneIn(10) ? 60 : 5);
    Note(fmt::format("wait {:.2f}", seconds));
    driver.Wait(seconds);
}

void Monkey::Pause() {
    const double seconds = Span(1, 3 * SecondsPerDay);
    Note(fmt::format("pause {:.0f} s", seconds));
    // Focus goes before the pause and comes back after it. The clock jumps in between without a
    // step, so the app meets the lost time only when it resumes.
    Stage::Focus(false);
    Stage::Pause(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Stage::Pause(false);
    Stage::Focus(true);
    driver.Step();
}

/// The connection is there most of the time, since much of the app is closed without it.
void Monkey::SwitchConnection() {
    const std::string command = IsOnline() && OneIn(3) ? "online off" : "online on";
    Note(command);
    driver.Run(command);
}

Monkey::Target Monkey::PickControl() {
    std::vector<std::pair<double, Sighting>> queue;
    std::map<std::string, int> countOfKind;
    const std::vector<Sighting> controls = Sight::Controls();
    for (const Sighting& control : controls) ++countOfKind[KindOf(*control.object)];
    for (const Sighting& control : controls) {
        const std::string kind = KindOf(*control.object);
        // A kind with n controls gives each of them n times the staleness, so a large group gets
        // no more chances than a single button. Ten cards picked 3 times have 10 * 2 = 20 each,
        // and a new button has 1.
        const double staleness = countOfKind[kind] * std::sqrt(1 + timesPicked[kind]);
        // This is an exponential draw whose mean is the staleness, and the lowest goes first. A
        // control therefore leads with a chance proportional to 1 / staleness: 0.05 for each of
        // those cards, 0.5 for the hand, 1 for the button. Taking the value from 1 keeps a draw of
        // 0 away from log(0).
        queue.emplace_back(-std::log(1 - random.Value()) * staleness, control);
    }
    std::ranges::sort(queue, {}, [](const auto& entry) { return entry.first; });

    constexpr int Probes = 3;
    for (const auto& [rank, control] : queue) {
        for (int probe = 0; probe < Probes; ++probe) {
            const Vec2 point = control.area.PointAt({random.Range(0.F, 1.F), random.Range(0.F, 1.F)});
            const std::vector<Pointer::Hit> hits = Pointer::HitTest(point);
            // A control that is covered at the probed point gets further probes, then the next in
            // the queue has its turn. Its count stays as it was, so it loses no chances.
            if (hits.empty() || !hits.front().object->IsInside(*control.object)) continue;
            ++timesPicked[KindOf(*control.object)];
            return {hits.front().object->Path(), point};
        }
    }
    return PickPlace();
}

Monkey::Target Monkey::PickPlace() {
    const Vec2 point{random.Range(0.F, Screen::Size().x), random.Range(0.F, Screen::Size().y)};
    return {fmt::format("{:.0f},{:.0f}", point.x, point.y), point};
}

void Monkey::TapAt(const Target& target) {
    if (IsSpared(target.point)) return;
    Note("tap " + target.name);
    driver.TapAt(target.point);
}

double Monkey::Span(double shortest, double longest) {
    // Both ends must be above zero. For 0.1 to 5, a draw of 0.5 gives 0.1 * sqrt(50), about 0.71,
    // rather than the 2.55 halfway between.
    return shortest * std::pow(longest / shortest, random.Value());
}

void Monkey::Note(const std::string& action) {
    if (trail.size() == TrailLength) trail.pop_front();
    trail.push_back(fmt::format("  {:9.2f} {:8} {}", Time::Real(), Scenes::ActiveName(), action));
}
