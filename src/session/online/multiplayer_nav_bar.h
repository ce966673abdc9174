#pragma once

#include <string>

#include "platform/core/event.h"
#include "session/online/player_profile.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

/// What an online game adds to the table: the opponent's name, and a bar for the time that each side has left.
class NV_MultiplayerNavBar final : public Component {
public:
    void Init(std::string opponentName, Event<Multiplayer_CurrentPlayer, float>& timerUpdateAction);
    void UpdateTimer(Multiplayer_CurrentPlayer side, float fraction) const;

    Ref<Object> playerTimer;
    Ref<Image> playerTimerProgressBar;
    Ref<LocalizedText> opponentLabel;
    Ref<Object> opponentTimer;
    Ref<Image> opponentTimerProgressBar;
};

/// Fills the table. The bars are hidden until `Init`.
View MatchmakingMultiplayerUITemplate(NV_MultiplayerNavBar& bar);

}  // namespace Norvik
