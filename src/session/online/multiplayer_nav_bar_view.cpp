#include "session/online/multiplayer_nav_bar.h"
#include "table/scene/table_layout.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View TimerBar(Seat seat, View caption, Ref<Image>& fill) {
    return Placed(TableLayout::Current().timers[seat],
                  Row({.padding = {0, Space::M}, .gap = Space::S, .width = 188, .height = 22}, std::move(caption),
                      ProgressTrack(fill, Palette::OnFelt, Palette::Well).Flex()))
        .Background(Palette::Well, Radius::Pill)
        .Hidden();
}

}  // namespace

View MatchmakingMultiplayerUITemplate(NV_MultiplayerNavBar& bar) {
    View name = Localized(Type::Badge.In(Palette::OpponentOnFelt))
                    .Name("OpponentName")
                    .MaxWidth(92)
                    .OneLine()
                    .Bind(bar.opponentLabel);
    return Group(TimerBar(Seat::Opponent, std::move(name), bar.opponentTimerProgressBar)
                     .Name("OpponentTimer")
                     .Bind(bar.opponentTimer),
                 TimerBar(Seat::User, Icon("timer", 16, Palette::UserOnFelt), bar.playerTimerProgressBar)
                     .Name("PlayerTimer")
                     .Bind(bar.playerTimer))
        .Fill();
}

}  // namespace Norvik
