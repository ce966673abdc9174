#include "session/power_ups/cheat_button_cost_marker.h"

#include "session/power_ups/cheat_controller.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View VideoMark() {
    return Stack({.width = 28, .height = 18}, Icon("play_arrow", Space::L, Palette::Primary))
        .Background(Palette::Paper, Radius::Pill);
}

View MarkerView(CheatButtonCostMarker& marker, std::string cheatName) {
    marker.CheatName = std::move(cheatName);
    return Stack({}, VideoMark().Bind(marker.rewardedVideoCost).Hidden(),
                 GemPrice(marker.gemCostText).Bind(marker.gemCost).Hidden());
}

}  // namespace

void CheatButtonCostMarker::OnStart() {
    if (NV_CheatController::instance().IsRewardedVideoCheat(CheatName)) return rewardedVideoCost->SetActive(true);
    const int cost = NV_CheatController::GetCheatGemCost(CheatName);
    gemCostText->SetText(cost);
    gemCost->SetActive(cost > 0);
}

View CheatCostMarkerView(std::string cheatName) {
    return Template(MarkerView, std::move(cheatName)).At(Anchor::TopRight, {17, 7}).Add<Overhang>();
}

}  // namespace Norvik
