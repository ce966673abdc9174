#include <fstream>
#include <sstream>

#include "bench/bench.h"
#include "bench/usage.h"
#include "drive/driver.h"
#include "platform/io/files.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"

namespace {

/// A reading of the main thread's clocks, in milliseconds.
struct Clocks {
    double processor;
    /// The wall's time, less what was spent queueing for a core: the thread's work, and its waits for the disk.
    double own;

    static Clocks Now() {
        double runningNanoseconds = 0;
        double queuedNanoseconds = 0;
        std::ifstream("/proc/thread-self/schedstat") >> runningNanoseconds >> queuedNanoseconds;
        return {Usage::ThreadMilliseconds(), Usage::MillisecondsOf(CLOCK_MONOTONIC) - queuedNanoseconds / 1e6};
    }
};

/// Makes the pixels of every picture and label that is shown for the first time, as a renderer would.
void PaintNewTextures(const DrawList& list) {
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture && batch.texture->Drawing()) PaintNewTextures(*batch.texture->Drawing());
        if (!batch.texture || batch.texture->Drawing() || batch.texture->upload) continue;
        batch.texture->Paint();
        batch.texture->upload = std::make_unique<Texture::Upload>();
    }
}

/// A frame's work is all but the graphics driver's: the handlers of a finger that has just lifted, the step, the list
/// of things to draw and their pixels. Files are flushed to the disk as in the real game.
void MeasureMatch() {
    std::ostringstream output;
    Driver driver({}, output);
    driver.Run("until Home");
    Files::SetDurableWrites(true);

    std::vector<double> own;
    std::vector<double> processor;
    std::optional<Clocks> fingerDownUntil;
    driver.stepStage = [&] {
        const Clocks start = fingerDownUntil && !Pointer::IsDown() ? *fingerDownUntil : Clocks::Now();
        Stage::Step(Robot::FrameSeconds);
        if (const DrawList* picture = Stage::Draw()) PaintNewTextures(*picture);
        const Clocks end = Clocks::Now();
        processor.push_back(end.processor - start.processor);
        own.push_back(std::max(end.own - start.own, processor.back()));
        fingerDownUntil = Pointer::IsDown() ? std::optional(end) : std::nullopt;
    };
    driver.Run("play 1");
    driver.Quit();

    Report("match_frames", static_cast<double>(own.size()));
    Report("frame_p50_ms", Percentile(own, 0.5));
    Report("frame_p99_ms", Percentile(own, 0.99));
    Report("frame_max_ms", Percentile(own, 1));
    Report("frame_p99_without_disk_ms", Percentile(processor, 0.99));
    Report("frame_max_without_disk_ms", Percentile(processor, 1));
}

const Topic topic("match", MeasureMatch);

}  // namespace
