#pragma once

namespace Norvik {

/// How long the player has been with the game.
enum class HYQ_Lifecycle { Install, New_User, User_New, User_M1, User_Retained, User_Resurrected };

/// How many games the player has started lately.
enum class HYQ_Engagement { Not_Engaged, Engaged, Engaged_High, Engaged_Low, Disengaged };

}  // namespace Norvik
