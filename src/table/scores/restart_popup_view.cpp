#include "monetization/ads/ad_types.h"
#include "session/power_ups/cheat_button_cost_marker.h"
#include "table/scores/ui_restart_popup.h"
#include "ui/views/views.h"

using namespace Norvik;

View RestartPopUpView(UIRestartPopUp& sheet) {
    constexpr int AdTop = 80;
    constexpr float AdRoom = 266;
    sheet.placement = MrecPlacement::genericModal;
    sheet.mrecYPosition = AdTop;

    // The picture lies where the ad goes, so that the sheet has no hole without one.
    View view =
        Sheet(sheet, {.screen = ScreenType::REPLAY_GAME, .title = "GM_RestartPopUp_Title", .gap = Space::L},
              Stack({.height = AdRoom}, Art("norvik", "TutorialPwrPopup_Img-Restart").Size(280, 140))
                  .Background(Palette::PrimaryWash, Radius::L),
              Message("GM_RestartPopUp_Body"),
              Actions(SecondaryButton("NewGame", "GM_ScorePopUp_NewGame").Bind(sheet.newGameButton),
                      PrimaryButton("RestartRound", "GM_ScorePopUp_Restart")
                          .Children(CheatCostMarkerView("PWR_Restart").At(Anchor::TopRight, {Space::XS, Space::M}))
                          .Bind(sheet.restartButton)));
    sheet.destroyOnClose = false;
    return view.Name("RestartSheet").Layer(Layers::SceneSheets);
}
