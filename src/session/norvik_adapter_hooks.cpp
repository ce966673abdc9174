#include "analytics/conditions/condition_controller.h"
#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/rewards/reward_controller.h"
#include "player/statistics/user_statistics.h"
#include "session/norvik_adapter.h"
#include "table/endings/animation_controller.h"

namespace Norvik {

void NorvikAdapter::OnNewGameStarted(const std::string& gameTypeStr) {
    roundsStartedSinceGameStart = 0;
    gameRewardPaid = false;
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

void NorvikAdapter::OnGameCompleted(const std::string& gameTypeStr, int roundId, int score, int durationSeconds,
                                    bool won) {
    ClearGameState();
    userStatistics().GameCompleted(launchedGame.gameType, launchedGame.gameModeIndex, gameTypeStr, roundId, score,
                                   durationSeconds, won);
}

void NorvikAdapter::OnFinishedGameRestored(bool won) {
    if (!GameModeHasPendingState(launchedGame.gameModeIndex)) return;
    ClearGameState();
    const int gems = NV_RewardController::instance().GetBaseRewardAmount(launchedGame.gameType, won);
    if (gems > 0 && !gameRewardPaid) AddGems(gems, NV_GemReceiveReason::Won);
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

    // The base reward is due whatever becomes of the animations.
    int gems = isEndGame ? rewards.GetBaseRewardAmount(gameType, isWon) : 0;
    try {
        co_await AnimationController::instance().PlayEndAnimation(
            AnimTypeOf(isWon.value_or(true), isEndGame), std::move(customContent), std::move(customContentAdditional));
        if (isEndGame) gems = co_await rewards.RewardPlayer(gameType, isWon);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    CompleteEndAnimation(gems);
}

void NorvikAdapter::CompleteEndAnimation(int gems) {
    NV_AdController& ads = NV_AdController::instance();
    ads.RequestInterstitial(InterstitialPlacement::I5, Guarded([this, gems] {
                                NV_AdController::instance().RequestBottomBanner();
                                OnEndAnimationComplete->Raise();
                                if (gems <= 0) return;
                                gameRewardPaid = true;
                                AddGems(gems, NV_GemReceiveReason::Won);
                            }));
}

}  // namespace Norvik
