#pragma once

#include "player/progress/statistic_row.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

/// The sheet that lists the player's statistics.
class NV_BottomSheetStatistics final : public Component {
public:
    /// The statistics are given by name. Those for debugging come last, in grey.
    void Prompt(const LocalizationKeyGroup& titleKeyGroup, std::span<const std::string> statsToShow,
                std::span<const std::string> debugStats);

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> statisticsParent;

private:
    void CreateStatisticRows(std::span<const std::string> stats, bool debugStats);
    void CreateStatisticRow(const std::string& stat, bool debugStat);
};

View StatisticsSheetView(NV_BottomSheetStatistics& sheet);

}  // namespace Norvik
