#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/services/singleton_component.h"
#include "platform/core/event.h"
#include "session/online/base_state.h"

namespace Norvik {

enum class GameScene;

/// Runs the online mode, which is a match against the computer with a fee, a search for an opponent, a turn timer and
/// the need to stay connected. No move travels over a network.
///
/// It goes from matchmaking to playing to the end of the game, and is idle again once the table is left.
class NV_OnlineMultiplayerController final : public SingletonComponent<NV_OnlineMultiplayerController> {
public:
    /// Reads remote config.
    void Initialize();
    int TurnDuration() const { return config.TurnDuration; }
    int PlayerFoundNoticeDuration() const { return config.PlayerFoundNoticeDuration; }

    /// From the launch of an online game until its table is left.
    bool IsActive() const { return isLaunching || currentState != nullptr; }
    Ref<OnlineMultiplayerBaseState> CurrentState() const { return currentState.get(); }

    const std::optional<PlayerProfile>& OpponentProfile() const { return opponentProfile; }
    void SetOpponentProfile(std::optional<PlayerProfile> profile);

    /// Charges the entry fee, or opens the gem store. The wallet holds the fee until the match begins.
    bool PayEntryFee(int cost);
    /// Matchmaking begins once the table has loaded. `gemsCharged` is what a cancelled search gives back.
    void StartOnlineMultiplayerGame(int gemsCharged);
    void StartMatchmaking();
    void OnOpponentFound();

    // What the engine reports

    void BeginTurn(Multiplayer_CurrentPlayer side);
    /// Until the next turn begins.
    void HoldTurnTimer() { sideToMove.reset(); }
    /// Empty while it is nobody's turn.
    std::optional<Multiplayer_CurrentPlayer> SideToMove() const { return sideToMove; }
    /// Ends when the opponent may move, and is cancelled if the mode ends first.
    Task<> WaitForOpponentActionDelay();
    void EndOfGame();

    // The ways out

    /// Refunds the fee, and goes home.
    void CancelMatchmaking();
    /// Reports a forfeit, and goes home.
    void AbortGame();
    /// Ends the online game under way as leaving it by Home does, for a new one that is about to start.
    void EndRunningGame();
    void StopOnlineMultiplayer();
    /// Calls back if the player may leave, or chooses to. Does nothing while the mode is idle.
    void RequestBackToHome(std::function<void()> callback);
    void RequestAbortGame(std::function<void()> abortGameAction);
    /// Makes the mode idle, and takes its windows away.
    void ClearState();

    Event<Multiplayer_CurrentPlayer> PlayerTakeTurn;
    Event<const PlayerProfile&> OpponentFound;

    /// Remote config's own default fee, which also stands in for a fee that it gives out of range.
    static constexpr int DefaultGemCost = 4;
    int GemCost = 0;  ///< What the entry charges: nothing while gems are off.

    /// The states share these two windows.
    Ref<NV_ConfirmationPopup> popup;
    Ref<NV_OnlineMatchmakingModal> modal;

    /// The table says where the timer bars go.
    Ref<Object> overlayParent;
    Ref<Object> matchmakingMultiplayerUI;

private:
    void OnRegistered() override;
    void OnFixedStep() override;
    void OnPause(bool paused) override;
    /// A player who leaves the app before an opponent is found has not had the game that the fee paid for.
    void OnQuit() override;

    void OnSceneChanged(GameScene previous, GameScene reached);
    template <std::derived_from<OnlineMultiplayerBaseState> State>
    void SetState();
    void LeaveState();
    void RefundFee();
    /// The fee is no longer given back, by this run or the next.
    void KeepFee();
    Task<> DelayOpponent();

    OnlineMultiplayerConfig config;
    std::optional<PlayerProfile> opponentProfile;
    std::unique_ptr<OnlineMultiplayerBaseState> currentState;
    std::optional<Multiplayer_CurrentPlayer> sideToMove;
    bool isLaunching = false;
    int refundableGems = 0;
    /// Owns what must not outlast one online game.
    Scope game;
};

}  // namespace Norvik
