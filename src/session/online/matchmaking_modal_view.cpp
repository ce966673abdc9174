#include "foundation/common/common.h"
#include "foundation/display/scale_factor_manager.h"
#include "foundation/settings/game_settings.h"
#include "monetization/ads/ad_types.h"
#include "monetization/ads/slot_geometry.h"
#include "session/online/matchmaking_modal.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

/// An ad keeps its size on a tablet, where everything else is enlarged.
float AdHeight() {
    const bool isTablet = Common::GetDeviceType() == MobileDeviceType::Tablet;
    return MrecSizeInDp.y / (isTablet ? ScaleFactorManager::TabletFactor : 1);
}

/// The magnifier circles over the globe in the middle of the picture.
View Illustration(NV_OnlineMatchmakingModal& modal, float height) {
    View magnifier = Art("nv_illustrations", "Magnifier")
                         .Size(height * 0.45F)
                         .At(Anchor::Center, {height * 0.13F, 0})
                         .Hidden()
                         .Bind(modal.MatchmakingMagnifier);
    return Group(Art().Fill().Bind(modal.staticImage), Group(std::move(magnifier)).Fill()).Size(height * 1.5F, height);
}

}  // namespace

View OnlineMatchmakingView(NV_OnlineMatchmakingModal& modal) {
    constexpr float TitleAndButton = 176;
    const float pictureHeight = NV_BottomSheetMrec::PanelHeight() - TitleAndButton - AdHeight();
    // The logo lies where the ad goes, so that the sheet has no hole while another window keeps the ad away.
    View standIn = Column({.height = AdHeight(), .align = Align::Center, .justify = Justify::Center},
                          Art(NV_GameSettings::logoAddress()).Size(210, 120))
                       .Name("AdStandIn");

    modal.Matchmaking_Image = {"nv_illustrations", "Matchmaking"};
    modal.PlayerFound_Image = {"nv_illustrations", "OpponentFound"};
    modal.Disconnected_Image = {"nv_illustrations", "NoConnection"};

    View message = Localized(Type::Body.In(Palette::InkMuted)).Name("Message").Shrink().Bind(modal.message);
    View content =
        Column({.gap = Space::M}, Row({.gap = Space::L}, Illustration(modal, pictureHeight), message.Flex()).Flex(),
               SecondaryButton("Proceed", {}).Bind(modal.Button));
    View sheet =
        Sheet(modal.bottomSheetMrec, {.screen = ScreenType::MULTIPLAYER_MATCHMAKING, .scrolls = false, .gap = Space::L},
              content.Flex().Bind(modal.canvasGroup), std::move(standIn));
    modal.BtnText = modal.Button->txt;
    modal.bottomSheetMrec->placement = MrecPlacement::genericModal;
    modal.bottomSheetMrec->mrecYPosition = static_cast<int>(NV_BottomSheetMrec::Height - Space::Gutter - AdHeight());
    return sheet.Name("Matchmaking").Layer(Layers::SheetsWithAds);
}

}  // namespace Norvik
