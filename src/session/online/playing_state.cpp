#include "session/online/playing_state.h"

#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/rewards/reward_controller.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "session/norvik_adapter.h"
#include "session/online/matchmaking_modal.h"
#include "session/online/multiplayer_nav_bar.h"
#include "session/online/online_multiplayer_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

using Side = Multiplayer_CurrentPlayer;
using enum NV_Localization_Key;

constexpr const char* TurnExpiredScreen = "MULTIPLAYER_TURN_EXPIRED";

struct Excuse {
    NV_Localization_Key title;
    NV_Localization_Key text;
};

constexpr std::array OpponentExcuses{
    Excuse{NV_OnlineMultiplayer_TimerExpired_Opponent_Title1, NV_OnlineMultiplayer_TimerExpired_Opponent_Text1},
    Excuse{NV_OnlineMultiplayer_TimerExpired_Opponent_Title2, NV_OnlineMultiplayer_TimerExpired_Opponent_Text2},
    Excuse{NV_OnlineMultiplayer_TimerExpired_Opponent_Title3, NV_OnlineMultiplayer_TimerExpired_Opponent_Text3},
};

int BaseReward() {
    return NV_RewardController::instance().GetBaseRewardAmount(GameStartedType::Online, true);
}

}  // namespace

void OnlineMultiplayerPlayingState::OnEnter(const OnlineMultiplayerConfig& settings) {
    OnlineMultiplayerBaseState::OnEnter(settings);
    NV_AdController::OnShowingAd->Add(*this, [this] { isAdShowing = true; });
    NV_AdController::OnShowingAdFinished->Add(*this, [this] { isAdShowing = false; });
    if (!IsDisconnected()) NotifyPlayerFound();
}

void OnlineMultiplayerPlayingState::OnExit() {
    OnlineMultiplayerBaseState::OnExit();
    for (const auto& question : questions) {
        if (question) question->Hide();
    }
}

void OnlineMultiplayerPlayingState::NotifyPlayerFound() {
    Debug::Log("Notify Player found.", this);
    ShowModal(OnlineMultiplayerUIState::PLAYER_FOUND, [this] {
        OnMatchmakingComplete();
    }).SetAutoClose(static_cast<float>(config.PlayerFoundNoticeDuration));
}

void OnlineMultiplayerPlayingState::OnMatchmakingComplete() {
    Debug::Log("Matchmaking complete. Start game", this);
    matchmakingComplete = true;

    const Ref<NV_MultiplayerNavBar> bar = Spawn(controller.overlayParent, MatchmakingMultiplayerUITemplate);
    controller.matchmakingMultiplayerUI = bar->GetObject();
    bar->Init(OpponentName(), TimerValueChanged);

    controller.PlayerTakeTurn.Add(*this, &OnlineMultiplayerPlayingState::OnPlayerTakeTurn);
    OnPlayerTakeTurn(controller.SideToMove().value_or(Side::Player));
    ListenToExpiry();
}

void OnlineMultiplayerPlayingState::OnPlayerTakeTurn(Side side) {
    Debug::LogFormat(this, "{0} Take Turn", NameOf(side));
    turnDuration = config.TurnDuration;
    currentPlayer = side;
    TimerValueChanged.Raise(side == Side::Player ? Side::Opponent : Side::Player, 1);
}

bool OnlineMultiplayerPlayingState::IsTimerHeld() const {
    return isAdShowing || !controller.SideToMove();
}

void OnlineMultiplayerPlayingState::UpdateTurnTimer() {
    if (!currentPlayer || IsTimerHeld()) return;
    turnDuration = std::max(0.0, turnDuration - Time::FixedStep);
    if (turnDuration == 0) return PlayerTurnExpired.Raise(*currentPlayer);
    TimerValueChanged.Raise(*currentPlayer, static_cast<float>(turnDuration / config.TurnDuration));
}

/// Time in the background counts against the player alone: the opponent cannot move then, and would lose by it.
void OnlineMultiplayerPlayingState::OnApplicationPause(bool paused) {
    const bool counts = paused && currentPlayer == Side::Player && !IsTimerHeld();
    const DateTime now = DateTime::UtcNow();
    const auto since = std::exchange(applicationPausedDateTime, counts ? std::optional(now) : std::nullopt);
    if (since) turnDuration -= std::max(0.0, (now - *since).TotalSeconds());
}

/// For good: no later turn starts it again.
void OnlineMultiplayerPlayingState::StopTimer() {
    currentPlayer.reset();
    controller.PlayerTakeTurn.Remove(*this);
}

void OnlineMultiplayerPlayingState::ListenToExpiry() {
    PlayerTurnExpired.Replace(*this, &OnlineMultiplayerPlayingState::OnPlayerTurnExpired);
}

void OnlineMultiplayerPlayingState::OnPlayerTurnExpired(Side side) {
    Debug::Log("Player Turn expired", this);
    StopTimer();
    const auto notifyIfNoWindow = [this, side] {
        if (!NV_AbstractShowable::activeWindows->empty()) return;
        NV_AbstractShowable::OnActiveWindowsChanged->Remove(*this);
        NotifyTimerExpired(side);
    };
    NV_AbstractShowable::OnActiveWindowsChanged->Add(*this, notifyIfNoWindow);
    notifyIfNoWindow();
}

void OnlineMultiplayerPlayingState::NotifyTimerExpired(Side side) {
    Debug::Log("Notify turn expired", this);
    side == Side::Player ? NotifyPlayerTurnExpired() : NotifyOpponentTurnExpired();
}

void OnlineMultiplayerPlayingState::NotifyPlayerTurnExpired() {
    Ask(NV_OnlineMultiplayer_TimerExpired_Title,
        WithGemCost(NV_OnlineMultiplayer_TimerExpired_Text, NV_OnlineMultiplayer_TimerExpired_Text_Free),
        ConfirmationOption::Close, TurnExpiredScreen, [this](ConfirmationOption) { AbortGame(); });
}

void OnlineMultiplayerPlayingState::NotifyOpponentTurnExpired() {
    const Excuse excuse = Random::Pick(OpponentExcuses);
    Ask(excuse.title, LocalizationKeyGroup(excuse.text).With(OpponentName(), BaseReward()), ConfirmationOption::Close,
        TurnExpiredScreen, [this](ConfirmationOption) { EndWithOpponentTurnExpired().OwnedBy(controller); });
}

/// The reward is due whatever becomes of its animation, or of this state meanwhile.
Task<> OnlineMultiplayerPlayingState::EndWithOpponentTurnExpired() {
    const auto goHome = Guarded([this] { controller.StopOnlineMultiplayer(); });
    int gems = BaseReward();
    try {
        gems = co_await NV_RewardController::instance().RewardPlayer(GameStartedType::Online, true);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    NorvikAdapter::instance().AddGems(gems, NV_GemReceiveReason::Won);
    goHome();
}

void OnlineMultiplayerPlayingState::AbortGame() {
    Debug::Log("Game aborted.", this);
    controller.AbortGame();
}

void OnlineMultiplayerPlayingState::RequestBackToHome(std::function<void()> callback) {
    PlayerTurnExpired.Remove(*this);
    Ask(NV_OnlineMultiplayer_Abort_Title,
        WithGemCost(NV_OnlineMultiplayer_Abort_Text, NV_OnlineMultiplayer_Abort_Text_Free),
        ConfirmationOption::Cancel | ConfirmationOption::Continue, "MULTIPLAYER_ABORT",
        [this, callback = std::move(callback)](ConfirmationOption answer) {
            if (answer != ConfirmationOption::Continue) {
                Debug::Log("MULTIPLAYER : CancelBackToHome", this);
                return ListenToExpiry();
            }
            Debug::Log("MULTIPLAYER : RequestBackToHome", this);
            if (callback) callback();
            controller.StopOnlineMultiplayer();
        });
}

void OnlineMultiplayerPlayingState::OnPlayerDisconnected() {
    if (!IsForfeited()) OnlineMultiplayerBaseState::OnPlayerDisconnected();
}

void OnlineMultiplayerPlayingState::OnConnectionTimeout() {
    OnlineMultiplayerBaseState::OnConnectionTimeout();
    StopTimer();
    PlayerTurnExpired.Remove(*this);
    NV_AbstractShowable::OnActiveWindowsChanged->Remove(*this);
    ShowTimeoutPopup([this] { AbortGame(); });
}

void OnlineMultiplayerPlayingState::OnPlayerReconnected() {
    if (IsForfeited()) return;
    OnlineMultiplayerBaseState::OnPlayerReconnected();
    if (matchmakingComplete) return;
    if (controller.modal) controller.modal->Hide();
    OnMatchmakingComplete();
}

void OnlineMultiplayerPlayingState::OnDisconnectedPopupClosed() {
    OnlineMultiplayerBaseState::OnDisconnectedPopupClosed();
    AbortGame();
}

void OnlineMultiplayerPlayingState::Ask(const LocalizationKeyGroup& title, const LocalizationKeyGroup& text,
                                        ConfirmationOption options, const std::string& screen,
                                        std::function<void(ConfirmationOption)> onAnswer) {
    questions.emplace_back(DialogCanvasController::RequestConfirmationPrompt(title, text, options, screen)
                               .SetHighlightedOption(AnswersOf(options).back())
                               .SetHighlightWithPlainButton()
                               .SetCloseOnBlockerClic(false)
                               .SetCallback(Guarded(std::move(onAnswer))));
}

std::string OnlineMultiplayerPlayingState::OpponentName() const {
    return controller.OpponentProfile().value_or(PlayerProfile{}).NameForLabel();
}

}  // namespace Norvik
