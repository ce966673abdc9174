/*
 * Builds the sheet that offers a new game or a restart of the round, and tells it where its ad
 * goes. The buttons are bound to the sheet, which handles their taps.
 */
#include "monetization/ads/ad_types.h"
#include "session/power_ups/cheat_button_cost_marker.h"
#include "table/scene/table_layout.h"
#include "table/scores/ui_restart_popup.h"
#include "ui/views/views.h"

using namespace Norvik;

View RestartPopUpView(UIRestartPopUp& sheet) {
    constexpr int TileTop = 72;
    constexpr int TileHeight = 290;
    const bool isTablet = TableLayout::Current().isTablet;
    const int adHeight = isTablet ? 180 : 250;
    const float pictureWidth = isTablet ? 208 : 290;
    sheet.placement = MrecPlacement::genericModal;
    // Centres the ad in the tile: 72 + (290 - 250) / 2 = 92 on a phone, 72 + (290 - 180) / 2 = 127
    // on a tablet.
    sheet.mrecYPosition = TileTop + (TileHeight - adHeight) / 2;

    // The picture lies where the ad goes, so that the sheet has no hole without one.
    View view =
        Sheet(sheet, {.screen = ScreenType::REPLAY_GAME, .title = "GM_RestartPopUp_Title", .gap = Space::L},
              Stack({.height = TileHeight},
                    Art("norvik", "TutorialPwrPopup_Img-Restart").Size(pictureWidth, pictureWidth / 2))
                  .Background(Palette::PrimaryWash, Radius::L),
              Message("GM_RestartPopUp_Body"),
              Actions(SecondaryButton("NewGame", "GM_ScorePopUp_NewGame").Bind(sheet.newGameButton),
                      PrimaryButton("RestartRound", "GM_ScorePopUp_Restart")
                          .Children(CheatCostMarkerView("PWR_Restart").At(Anchor::TopRight, {Space::XS, Space::M}))
                          .Bind(sheet.restartButton)));
    // The table builds this sheet once and keeps a ref to it, so it has to outlive its closing to
    // be shown again.
    sheet.destroyOnClose = false;
    return view.Name("RestartSheet").Layer(Layers::SceneSheets);
}
