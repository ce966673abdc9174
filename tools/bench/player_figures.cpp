/*
 * Measures how long a full statistics record takes to save, with durable writes switched off for
 * the second figure, and how large its file is.
 */
#include "bench/bench.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/io/data_folder.h"
#include "platform/io/temporary_folder.h"
#include "player/statistics/user_statistics.h"

namespace {

using namespace Norvik;

constexpr int Saves = 200;

/// The record at its largest: every statistic has changed on each day of its history.
void FillHistories(UserStatistics& record) {
    record.CreateDefaultStatistics();
    for (int day = 0; day <= HistoryDays; ++day) {
        // The clock moves on before the updates, so that each round falls on a day of its own.
        Clock::Advance(TimeSpan::FromDays(1));
        for (UserStatistic& statistic : record.stats) statistic.UpdateStatistic(day);
        record.gameModesCompletedHistory.UpdateValue(0, 1);
    }
}

double MedianSave(UserStatistics& record) {
    std::vector<double> samples;
    for (int save = 0; save < Saves; ++save) samples.push_back(Milliseconds([&] { record.Save(); }));
    // The median keeps a few slow saves from swaying the figure.
    return Percentile(samples, 0.5);
}

const Topic topic("player", [] {
    // Declared before the runtime, so the folder is destroyed after it.
    const TemporaryFolder folder;
    const Runtime runtime;
    DataFolder::Open(folder.Root());
    ObjectLocalFile<UserStatistics> file("Stats");
    FillHistories(file.CreateInstance());

    Report("stats_save_ms", MedianSave(*file.instance));
    Files::SetDurableWrites(false);
    Report("stats_save_unflushed_ms", MedianSave(*file.instance));
    // Reads back the file that the saves above have written.
    Report("stats_record_bytes", static_cast<double>(Files::Read(file.GetAbsolutePath()).size()));
});

}  // namespace
