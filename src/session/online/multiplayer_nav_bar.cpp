#include "session/online/multiplayer_nav_bar.h"

#include "ui/style.h"

namespace Norvik {

void NV_MultiplayerNavBar::Init(std::string opponentName, Event<Multiplayer_CurrentPlayer, float>& timerUpdateAction) {
    playerTimer->SetActive(true);
    opponentTimer->SetActive(true);
    opponentLabel->ForceText(std::move(opponentName));
    UpdateTimer(Multiplayer_CurrentPlayer::Player, 1);
    UpdateTimer(Multiplayer_CurrentPlayer::Opponent, 1);
    timerUpdateAction.Add(*this, &NV_MultiplayerNavBar::UpdateTimer);
}

/// A full bar is that of the side which waits, and is dimmed.
void NV_MultiplayerNavBar::UpdateTimer(Multiplayer_CurrentPlayer side, float fraction) const {
    constexpr float RunningLow = 1.0F / 3;
    const bool isPlayer = side == Multiplayer_CurrentPlayer::Player;
    const Color own = isPlayer ? Palette::UserOnFelt : Palette::OpponentOnFelt;

    Image& bar = isPlayer ? *playerTimerProgressBar : *opponentTimerProgressBar;
    bar.SetFillAmount(fraction);
    bar.SetColor(fraction >= 1 ? own.WithAlpha(0.3F) : fraction < RunningLow ? Palette::Gold : own);
}

}  // namespace Norvik
