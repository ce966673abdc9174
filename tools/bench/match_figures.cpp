#include <sstream>

#include "bench/bench.h"
#include "drive/driver.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// A frame's work is the step and the list of things to draw, and the handlers of a finger that has just lifted.
void MeasureMatch() {
    std::ostringstream output;
    Driver driver({}, output);
    driver.Run("until Home");

    std::vector<double> frames;
    std::optional<Stopwatch::time_point> fingerDownUntil;
    driver.stepStage = [&] {
        const auto start = fingerDownUntil && !Pointer::IsDown() ? *fingerDownUntil : Stopwatch::now();
        Stage::Step(Robot::FrameSeconds);
        Stage::Draw();
        const auto end = Stopwatch::now();
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        fingerDownUntil = Pointer::IsDown() ? std::optional(end) : std::nullopt;
    };
    driver.Run("play 1");
    driver.Quit();

    Report("frame_p50_ms", Percentile(frames, 0.5));
    Report("frame_p99_ms", Percentile(frames, 0.99));
}

const Topic topic("match", MeasureMatch);

}  // namespace
