#pragma once

namespace Norvik::inline Animations {

enum class AnimType { WinRound, WinGame, LoseRound, LoseGame };

constexpr AnimType AnimTypeOf(bool isWon, bool isEndGame) {
    if (isWon) return isEndGame ? AnimType::WinGame : AnimType::WinRound;
    return isEndGame ? AnimType::LoseGame : AnimType::LoseRound;
}

}  // namespace Norvik::inline Animations
