#include "analytics/conditions/condition_controller.h"
#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/rewards/reward_controller.h"
#include "player/records/user_wallet.h"
#include "player/statistics/user_statistics.h"
#include "session/norvik_adapter.h"
#include "table/endings/animation_controller.h"

namespace Norvik {

void NorvikAdapter::OnNewGameStarted(const std::string& gameTypeStr) {
    roundsStartedSinceGameStart = 0;
    gameAwaitingReward.reset();
    userStatistics().NewGameStarted(launchedGame.gameType, gameTypeStr);
}

void NorvikAdapter::OnGameResumed(const std::string& gameTypeStr, int roundId, int score) {
    userStatistics().GameResumed(launchedGame.gameType, gameTypeStr, roundId, score);
}

void NorvikAdapter::OnRoundStarted(const std::string& gameTypeStr, int roundId, int score) {
    userStatistics().NewRoundStarted(launchedGame.gameType, gameTypeStr, roundId, score);
    OnRoundStartedEvent->Raise();
}

void NorvikAdapter::OnRoundCompleted(bool won, const std::string& gameTypeStr, int roundId, int score) {
    userStatistics().RoundCompleted(launchedGame.gameType, won, gameTypeStr, roundId, score);
    NV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
}

void NorvikAdapter::OnGamePaused(const std::string& gameTypeStr, int roundId, int score) {
    userStatistics().GamePaused(launchedGame.gameType, gameTypeStr, roundId, score);
}

void NorvikAdapter::OnGameAborted(const std::string& gameTypeStr, std::optional<int> roundId,
                                  std::optional<int> score) {
    userStatistics().GameAborted(launchedGame.gameType, gameTypeStr, roundId, score);
}

void NorvikAdapter::StartNewRound(std::function<void()> onNewRoundStarted) {
    if (++roundsStartedSinceGameStart > 1) {
        NV_AdController::instance().RequestInterstitial(InterstitialPlacement::I4, std::move(onNewRoundStarted));
    } else if (onNewRoundStarted) {
        onNewRoundStarted();
    }
    NV_ConditionController::TriggerConditions(TriggerLocation::ROUND_START);
}

Task<> NorvikAdapter::StartNewRound() {
    const TaskSource<> started;
    StartNewRound([started] { started.SetResult(); });
    return started.GetTask();
}

Task<> NorvikAdapter::RequestEndAnimation(bool isEndGame, std::optional<bool> isWon, std::string customContent,
                                          std::string customContentAdditional) {
    const GameStartedType gameType = launchedGame.gameType;
    NV_RewardController& rewards = NV_RewardController::instance();
    NV_AdController::instance().HideBottomBanner();

    // The base reward is due whatever becomes of the animations, and belongs to this game whatever starts meanwhile.
    int gems = isEndGame ? rewards.GetBaseRewardAmount(gameType, isWon) : 0;
    const std::optional<int> game = isEndGame ? PendingGame() : std::nullopt;
    SaveWholeReward(game, gems);
    try {
        co_await AnimationController::instance().PlayEndAnimation(
            AnimTypeOf(isWon.value_or(true), isEndGame), std::move(customContent), std::move(customContentAdditional));
        if (isEndGame) {
            gems = co_await rewards.RewardPlayer(gameType, isWon,
                                                 Guarded([this, game](int whole) { SaveWholeReward(game, whole); }));
        }
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    CompleteEndAnimation(gems, game);
}

/// The event may complete the game before its reward is credited; the game stays pending until both are done.
void NorvikAdapter::CompleteEndAnimation(int gems, std::optional<int> game) {
    NV_AdController& ads = NV_AdController::instance();
    ads.RequestInterstitial(InterstitialPlacement::I5, Guarded([this, gems, game] {
                                NV_AdController::instance().RequestBottomBanner();
                                if (gems > 0) gameAwaitingReward = game;
                                OnEndAnimationComplete->Raise();
                                if (gems <= 0) return;
                                gameAwaitingReward.reset();
                                PayGameReward(gems, game);
                                if (game && PendingGame() == game && userStatistics().countedGame == game)
                                    ClearGameState();
                            }));
}

}  // namespace Norvik
