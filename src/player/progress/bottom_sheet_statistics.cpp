#include "player/progress/bottom_sheet_statistics.h"

#include "player/user_data.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

/// A count or a record that was never updated stands at 0; any other statistic has nothing to show then.
std::string ValueText(const UserStatistic& statistic) {
    const bool startsAtZero =
        statistic.aggregate == StatisticAggregate::Max || statistic.aggregate == StatisticAggregate::Sum;
    if (!statistic.value && !startsAtZero) return {};
    return std::to_string(statistic.value.value_or(0)) + statistic.suffix;
}

}  // namespace

void NV_BottomSheetStatistics::Prompt(const LocalizationKeyGroup& titleKeyGroup,
                                      std::span<const std::string> statsToShow,
                                      std::span<const std::string> debugStats) {
    CreateStatisticRows(statsToShow, false);
    CreateStatisticRows(debugStats, true);
    bottomSheet->SetTitle(titleKeyGroup);
    bottomSheet->Show();
}

void NV_BottomSheetStatistics::CreateStatisticRows(std::span<const std::string> stats, bool debugStats) {
    for (const std::string& stat : stats) CreateStatisticRow(stat, debugStats);
}

void NV_BottomSheetStatistics::CreateStatisticRow(const std::string& stat, bool debugStat) {
    const UserStatistic* statistic = UserData::userStats().GetUserStatistic(stat);
    StatisticRow::Append(*statisticsParent, stat, statistic ? ValueText(*statistic) : "", debugStat);
}

View StatisticsSheetView(NV_BottomSheetStatistics& sheet) {
    return Sheet(sheet.bottomSheet, {.screen = ScreenType::STATISTICS, .type = SheetType::SMALL},
                 StatisticListView(sheet.statisticsParent))
        .Name("StatisticsSheet");
}

}  // namespace Norvik
