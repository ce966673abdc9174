// The pending game and its reward.
//
// A game of a mode is pending from its first save until it has been counted and rewarded. Its number, written before
// the mode becomes pending, tells it from every other game, so that each fact about it is saved together with what it
// records, in whichever file that lives, and a kill or a failed write between two saves neither loses nor doubles a
// count or a gem:
//
// - counted: the statistics' `countedGame` is its number, saved with the count;
// - rewarded: the wallet's `rewardedGame` is its number, saved with the credit, or the statistics' `rewardedGame` is,
//   saved with their count of the credit (a full disk may refuse the wallet what it grants the statistics);
// - its whole reward: once the game is decided, the base reward is due, and base and extra once a video has earned the
//   extra; that is saved with its number, and is what is paid, once, whoever completes the game.
//
// A decided game is never played on. The end of its last round completes it: the statistics count it as the score
// sheet opens, and it stays pending a moment longer, until interstitial I5 has closed and the reward that the player
// saw is credited (`gameAwaitingReward`). A game left before that is completed by its restore or, before anything is
// offered, by the next start: each pays its whole reward unless it is rewarded, counts it unless it is counted, and
// ends its pending state.

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/settings/game_settings.h"
#include "game/gameplay_type.h"
#include "game/saved_game.h"
#include "monetization/rewards/reward_controller.h"
#include "platform/core/enum_names.h"
#include "platform/io/data_folder.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "player/records/user_wallet.h"
#include "player/statistics/user_statistics.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

constexpr std::string_view GAME_PENDING_MODE_INDEX_PREFIX = "GameModePending";
/// The number of the game that is pending, written before its mode becomes pending.
constexpr std::string_view PENDING_GAME_KEY = "GameModePendingGame";
/// The whole reward of the pending game, from the moment that it is decided.
constexpr std::string_view PENDING_REWARD_KEY = "GameModePendingReward";

/// Above every number that the preferences, the statistics or the wallet hold, so that a game is not taken for one
/// of those even when the preferences were lost.
int NextGameNumber() {
    const auto latest = [](std::optional<int> number) { return number.value_or(0); };
    const UserStatistics& statistics = NorvikAdapter::userStatistics();
    return std::max({Preferences::GetInt(PENDING_GAME_KEY), latest(statistics.countedGame),
                     latest(statistics.rewardedGame), latest(NorvikAdapter::wallet().rewardedGame)}) +
           1;
}

void SetPending(int modeIndex, bool pending) {
    if (NorvikAdapter::GameModeHasPendingState(modeIndex) == pending) return;
    Preferences::DeleteKey(PENDING_REWARD_KEY);
    if (pending) Preferences::SetInt(PENDING_GAME_KEY, NextGameNumber());
    Preferences::SetInt(NorvikAdapter::GetGameModePendingAlias(modeIndex), pending ? 1 : 0);
}

/// Only a readable file counts: the table deals anew in place of one that is not.
std::optional<CurrentGameState> ReadSavedGame() {
    const auto giveUp = [](const std::exception& error) {
        Debug::Log(Concat("The saved game is not one to settle: ", error.what()));
        return std::nullopt;
    };
    try {
        return ParseSavedGame(Files::ReadText(DataFolder::Root() / savedGameFileName));
    } catch (const FileError& error) {
        return giveUp(error);
    } catch (const SavedGameError& error) {
        return giveUp(error);
    }
}

bool IsDecided(const CurrentGameState& game) {
    const auto& lines = game.scoreCalculator.ReturnAllScores();
    if (lines.empty()) return false;
    const auto [user, opponent] = lines.back().overallScores;
    return std::max(user, opponent) >= game.winningScore;
}

}  // namespace

std::string NorvikAdapter::GetGameModePendingAlias(int modeIndex) {
    return Concat(GAME_PENDING_MODE_INDEX_PREFIX, '_', modeIndex);
}

bool NorvikAdapter::GameModeHasPendingState(int modeIndex) {
    return Preferences::GetInt(GetGameModePendingAlias(modeIndex)) == 1;
}

/// A game that became pending in an earlier version has no number yet, and takes the next.
std::optional<int> NorvikAdapter::PendingGame() const {
    if (!GameModeHasPendingState(launchedGame.gameModeIndex)) return {};
    if (!Preferences::HasKey(PENDING_GAME_KEY)) Preferences::SetInt(PENDING_GAME_KEY, NextGameNumber());
    return Preferences::GetInt(PENDING_GAME_KEY);
}

void NorvikAdapter::ClearGameState() {
    SetPending(launchedGame.gameModeIndex, false);
}

/// All modes share one saved file, and an online game is never continued.
void NorvikAdapter::GameStateSaved() {
    const int modes = static_cast<int>(NV_GameSettings::gameButtons().size());
    for (int index = 0; index < modes; ++index) {
        if (index != launchedGame.gameModeIndex) SetPending(index, false);
    }
    SetPending(launchedGame.gameModeIndex, launchedGame.gameType != GameStartedType::Online);
}

bool NorvikAdapter::IsRewarded(int game) {
    return wallet().rewardedGame == game || userStatistics().rewardedGame == game;
}

void NorvikAdapter::SaveWholeReward(std::optional<int> game, int gems) {
    if (game && PendingGame() == game) Preferences::SetInt(PENDING_REWARD_KEY, gems);
}

void NorvikAdapter::PayGameReward(int gems, std::optional<int> game) {
    if (gems <= 0) return;
    if (game) wallet().rewardedGame = userStatistics().rewardedGame = game;  // each saved with its part of the credit
    AddGems(gems, NV_GemReceiveReason::Won);
}

void NorvikAdapter::OnGameCompleted(const std::string& gameTypeStr, int roundId, int score, int durationSeconds,
                                    bool won) {
    const std::optional<int> game = PendingGame();
    if (!game || userStatistics().countedGame != game) {
        userStatistics().GameCompleted(launchedGame.gameType, launchedGame.gameModeIndex, gameTypeStr, roundId, score,
                                       durationSeconds, won, game);
    }
    if (game && gameAwaitingReward != game) ClearGameState();
}

/// Its completion, which follows, ends its pending state.
void NorvikAdapter::OnFinishedGameRestored(bool won) {
    const std::optional<int> game = PendingGame();
    if (!game) return;
    gameAwaitingReward.reset();
    if (IsRewarded(*game)) return;
    const int base = NV_RewardController::instance().GetBaseRewardAmount(launchedGame.gameType, won);
    PayGameReward(Preferences::GetInt(PENDING_REWARD_KEY, base), game);
}

/// The preferences hold the pending flags, and a damaged file loses them while the saved game survives. The saved game
/// is that of the one mode whose games are continued.
void NorvikAdapter::RecoverPendingGame() {
    if (!Preferences::WasReplaced() || GetFirstGameModeInProgress() >= 0) return;
    const std::optional<CurrentGameState> saved = ReadSavedGame();
    if (!saved || IsDecided(*saved)) return;
    const auto& modes = NV_GameSettings::gameButtons();
    const auto continued = std::ranges::find_if(modes, [](const MainMenuGameButton& mode) {
        return !mode.isContinue && mode.gameType != GameStartedType::Online;
    });
    if (continued != modes.end()) SetPending(static_cast<int>(continued - modes.begin()), true);
}

void NorvikAdapter::CompleteDecidedGame() {
    const int mode = GetFirstGameModeInProgress();
    if (mode < 0) return;
    const std::optional<CurrentGameState> saved = ReadSavedGame();
    if (!saved || !IsDecided(*saved)) return;

    const MainMenuGameButton& entry = NV_GameSettings::gameButtons().at(static_cast<std::size_t>(mode));
    launchedGame = {false, entry.gameType, mode, entry.optionalParameters};
    const PlayerScore last = saved->scoreCalculator.ReturnLastScore();
    const bool won = saved->scoreCalculator.ReturnWinner() != Seat::Opponent;
    OnFinishedGameRestored(won);
    OnGameCompleted(NameOf(GameplayType::GT_VsRobot), last.round, last.overallScores.user, 0, won);
}

}  // namespace Norvik
