#include "player/progress/statistics_tab.h"

#include "player/user_data.h"
#include "ui/views/views.h"

namespace Norvik {

void StatisticsTab::OnSheetStart() {
    using enum UserGameStatisticType;
    statsToShow = {GamesPlayed, GamesPlayedVsRobot, GamesWon, WinningRatio, GemsWon, GemsSpent};
    for (const auto optional : {Score, Duration}) {
        if (UserData::userStats().GetStatValue(optional) > 0) statsToShow.push_back(optional);
    }
}

void StatisticsTab::CreateStatisticRows() {
    DestroyChildRows();
    for (const auto type : statsToShow) {
        const UserStatistic& statistic = UserData::userStats().GetUserStatistic(type);
        const std::string value = statistic.value ? std::to_string(*statistic.value) : "";
        statRows.push_back(
            StatisticRow::Append(*statisticsParent, statistic.statTypeStr(), value + statistic.suffix, false));
    }
}

void StatisticsTab::DestroyChildRows() {
    for (const auto& row : std::exchange(statRows, {})) row->GetObject().DestroyNow();
}

View StatisticsTabView(StatisticsTab& tab) {
    tab.titleKey = "NV_MainMenu_Statistics";
    return TabPage(StatisticListView(tab.statisticsParent));
}

}  // namespace Norvik
