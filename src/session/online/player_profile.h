#pragma once

#include <string>
#include <string_view>

#include "platform/core/task.h"

namespace Norvik {

enum class Multiplayer_CurrentPlayer { Player, Opponent };

/// Who the computer plays as in an online game.
struct PlayerProfile {
    static constexpr std::string_view AI_PLAYER_COLLECTION = "ai_player_profile";

    /// Fails if the collection cannot be read, or is empty.
    static Task<PlayerProfile> GetRandomAIProfile();

    /// The name comes from outside, so a label must not take it for markup.
    std::string NameForLabel() const;

    std::string Name;
};

}  // namespace Norvik
