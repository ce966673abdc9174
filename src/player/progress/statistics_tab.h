#pragma once

#include "player/progress/statistic_row.h"
#include "player/statistics/statistic_types.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// The main statistics, as they stand each time the sheet is shown.
class StatisticsTab final : public OverlayTab {
public:
    void OnSheetStart() override;
    void OnShow() override { CreateStatisticRows(); }
    void OnHidden() override { DestroyChildRows(); }

    Ref<Object> statisticsParent;

private:
    void CreateStatisticRows();
    void DestroyChildRows();

    std::vector<Ref<StatisticRow>> statRows;
    std::vector<UserGameStatisticType> statsToShow;
};

View StatisticsTabView(StatisticsTab& tab);

}  // namespace Norvik
