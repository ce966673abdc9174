#include "session/online/online_multiplayer_config.h"

#include "platform/core/json.h"
#include "platform/core/random.h"

namespace Norvik {

namespace {

/// No player waits longer for a move; a turn that remote config makes longer, or no longer than nothing, would be
/// shown as it stands and would end the game for nothing.
constexpr int longestTurn = 3600;

}  // namespace

void from_json(const Json& json, OnlineMultiplayerConfig& record) {
    NLOHMANN_JSON_PASTE(JSON_RECORD_READ, OpponentReactionDelay, MatchmakingDuration, PlayerDisconnectedTimeout,
                        PlayerFoundNoticeDuration, TurnDuration)
    if (record.TurnDuration < 1 || record.TurnDuration > longestTurn) {
        record.TurnDuration = OnlineMultiplayerConfig{}.TurnDuration;
    }
}

float DrawBetween(OnlineMultiplayerConfig::Bounds bounds) {
    return Random::Range(bounds[0], bounds[1]);
}

}  // namespace Norvik
