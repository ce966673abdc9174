#include "session/online/online_multiplayer_config.h"

#include "platform/core/json.h"
#include "platform/core/random.h"

namespace Norvik {

JSON_RECORD(OnlineMultiplayerConfig, OpponentReactionDelay, MatchmakingDuration, PlayerDisconnectedTimeout,
            PlayerFoundNoticeDuration, TurnDuration)

float DrawBetween(OnlineMultiplayerConfig::Bounds bounds) {
    return Random::Range(bounds[0], bounds[1]);
}

}  // namespace Norvik
