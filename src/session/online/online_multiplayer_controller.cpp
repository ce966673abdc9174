#include "session/online/online_multiplayer_controller.h"

#include "foundation/logging/debug.h"
#include "foundation/online/online_manager.h"
#include "foundation/states/main_states.h"
#include "foundation/states/scene_controller.h"
#include "foundation/states/state_manager.h"
#include "game/dealer.h"
#include "game/game.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "session/online/end_game_state.h"
#include "session/online/matchmaking_modal.h"
#include "session/online/matchmaking_state.h"
#include "session/online/playing_state.h"
#include "session/remote_values.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {

void NV_OnlineMultiplayerController::OnRegistered() {
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { Initialize(); });
    SceneController::OnSceneChanged->Add(*this, &NV_OnlineMultiplayerController::OnSceneChanged);
    SceneController::OnSceneChangeRequest->Add(*this, [this](GameScene) {
        if (currentState) ClearState();
    });
}

void NV_OnlineMultiplayerController::Initialize() {
    config = NV_RemoteConfigController::instance().GetRCValueForObject<OnlineMultiplayerConfig>(
        RCNorvikInternal::RCNV_ONLINE_MULTIPLAYER_CONFIG);
    GemCost = RemoteGemPrice(RCNorvikInternal::RCNV_ONLINE_MULTIPLAYER_GEM_COST, DefaultGemCost);
}

// Only a state has work in the fixed steps: without one the controller takes none, until the next state is set.
void NV_OnlineMultiplayerController::OnFixedStep() {
    if (currentState) {
        currentState->Update();
    } else {
        SetWantsFixedSteps(false);
    }
}

void NV_OnlineMultiplayerController::OnPause(bool paused) {
    if (currentState) currentState->OnApplicationPause(paused);
}

void NV_OnlineMultiplayerController::OnQuit() {
    if (isLaunching || CurrentState().As<OnlineMultiplayerMatchmakingState>()) RefundFee();
}

template <std::derived_from<OnlineMultiplayerBaseState> State>
void NV_OnlineMultiplayerController::SetState() {
    if (CurrentState().As<State>()) return;
    LeaveState();
    currentState = std::make_unique<State>(*this);
    SetWantsFixedSteps(true);
    currentState->OnEnter(config);
}

void NV_OnlineMultiplayerController::LeaveState() {
    auto state = std::move(currentState);
    if (!state) return;
    state->OnExit();
    Runtime::Retire(std::move(state));
}

void NV_OnlineMultiplayerController::SetOpponentProfile(std::optional<PlayerProfile> profile) {
    opponentProfile = std::move(profile);
    if (opponentProfile) OpponentFound.Raise(*opponentProfile);
}

bool NV_OnlineMultiplayerController::PayEntryFee(int cost) {
    UserWallet& wallet = UserData::wallet();
    wallet.heldEntryFee = NorvikAdapter::GemEnabled() ? std::max(cost, 0) : 0;  // saved with the charge
    if (NorvikAdapter::instance().RequestToSpendGems("Online", cost)) return true;
    wallet.heldEntryFee = 0;
    return false;
}

void NV_OnlineMultiplayerController::StartOnlineMultiplayerGame(int gemsCharged) {
    refundableGems = 0;  // the wallet holds the new fee, which the end of an earlier game must leave alone
    ClearState();
    isLaunching = true;
    refundableGems = gemsCharged;
}

void NV_OnlineMultiplayerController::OnSceneChanged(GameScene, GameScene reached) {
    if (reached != GameScene::GamePlay || !std::exchange(isLaunching, false)) return;
    const bool isOvertaken = NorvikAdapter::instance().launchedGame.gameType != GameStartedType::Online;
    isOvertaken ? RefundFee() : StartMatchmaking();
}

void NV_OnlineMultiplayerController::StartMatchmaking() {
    SetState<OnlineMultiplayerMatchmakingState>();
    CurrentState().As<OnlineMultiplayerMatchmakingState>()->OnOpponentFound = [this] { OnOpponentFound(); };
}

void NV_OnlineMultiplayerController::OnOpponentFound() {
    KeepFee();  // the match that the fee paid for begins
    SetState<OnlineMultiplayerPlayingState>();
}

void NV_OnlineMultiplayerController::BeginTurn(Multiplayer_CurrentPlayer side) {
    sideToMove = side;
    PlayerTakeTurn.Raise(side);
}

Task<> NV_OnlineMultiplayerController::WaitForOpponentActionDelay() {
    return DelayOpponent().OwnedBy(game);
}

/// The cards are dealt behind the matchmaking sheet, and an opponent who opens the round must be found first.
Task<> NV_OnlineMultiplayerController::DelayOpponent() {
    const auto isTimerRunning = [this] {
        const auto playing = CurrentState().As<OnlineMultiplayerPlayingState>();
        return playing && !playing->IsTimerStopped();
    };
    const float delay = DrawBetween(config.OpponentReactionDelay);
    Debug::LogFormat(this, "Online multiplayer : Delay opponent action with {0}", delay);
    co_await Until(isTimerRunning);
    co_await Seconds(delay);
    co_await Until([&] { return NV_OnlineManager::instance().StableConnected() && isTimerRunning(); });
}

void NV_OnlineMultiplayerController::EndOfGame() {
    SetState<OnlineMultipalyerEndGameState>();
}

void NV_OnlineMultiplayerController::RefundFee() {
    const int gems = std::exchange(refundableGems, 0);
    if (gems <= 0) return;
    UserData::wallet().heldEntryFee = 0;  // saved with the refund
    NorvikAdapter::instance().AddGems(gems, NV_GemReceiveReason::Refund);
}

void NV_OnlineMultiplayerController::KeepFee() {
    if (std::exchange(refundableGems, 0) <= 0) return;
    UserWallet& wallet = UserData::wallet();
    if (std::exchange(wallet.heldEntryFee, 0) != 0) wallet.Save();
}

void NV_OnlineMultiplayerController::CancelMatchmaking() {
    RefundFee();
    StopOnlineMultiplayer();
}

void NV_OnlineMultiplayerController::AbortGame() {
    NorvikAdapter::instance().OnGameAborted("", -1, -1);
    StopOnlineMultiplayer();
}

/// A match that has begun and is not decided is forfeited: its fee is kept, and the statistics hear of its end.
void NV_OnlineMultiplayerController::EndRunningGame() {
    if (!currentState) return;
    if (Game::HasManager()) {
        const Game& table = Game::Manager();
        const Dealer& dealer = table.dealer;
        if (!dealer.scoreCalculator().CheckIfGameEnded()) {
            NorvikAdapter::instance().OnGameAborted(table.GameTypeName(), dealer.lastRound(), dealer.playerScore());
        }
    }
    ClearState();
}

void NV_OnlineMultiplayerController::StopOnlineMultiplayer() {
    Debug::Log("Session End.", this);
    ClearState();
    StateManager::instance().SetState<HomeState>();
}

void NV_OnlineMultiplayerController::RequestBackToHome(std::function<void()> callback) {
    if (currentState) currentState->RequestBackToHome(std::move(callback));
}

void NV_OnlineMultiplayerController::RequestAbortGame(std::function<void()> abortGameAction) {
    using enum ConfirmationOption;
    DialogCanvasController::RequestConfirmationPrompt(std::string("Abort == Lose"),
                                                      std::string("Lose by Forfeit.\nU sure to continue ?"),
                                                      Cancel | Continue, "MULTIPLAYER_ABORT")
        .SetCallback(game.Guarded([this, action = std::move(abortGameAction)](ConfirmationOption answer) {
            if (answer != Continue) return;
            if (action) action();
            ClearState();
        }));
}

void NV_OnlineMultiplayerController::ClearState() {
    LeaveState();
    game.Reset();
    if (popup) popup->Hide();
    if (modal) modal->Hide();
    opponentProfile.reset();
    sideToMove.reset();
    isLaunching = false;
    KeepFee();
}

}  // namespace Norvik
