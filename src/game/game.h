#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/dealer.h"
#include "game/game_session.h"
#include "game/gameplay_type.h"
#include "game/table.h"
#include "platform/core/owner.h"

/// One match at one table: holds the dealer, and sells the power-ups. The table and the session must outlive it.
class Game : public Owner {
public:
    static constexpr int AILvl = 3;  ///< The opponent's level until the session has been asked.
    static constexpr int undosPerTurn = 2;

    /// Nothing is shown or dealt before `dealer.Start()`.
    Game(ITable& table, IGameSession& session, GameplayType gameplayType);

    /// The newest game. Throws when it is gone.
    static Game& Manager();
    static bool HasManager();

    std::string GameTypeName() const;
    std::filesystem::path SavedGamePath() const;
    bool continueLastGame() const;
    void ClearContinue() { is_continue = false; }

    // The power-up buttons. While one payment is unanswered, any other counts as declined.
    void UndoMove();
    void Reshuffle();
    void TrickHistory();
    void AskForHint();
    /// Answers whether the restart was paid for; the caller then asks for it with `RequestRoundRestart`.
    void TryRestartRound(std::function<void(bool)> onRestartSucceed);

    // The score popups.
    void RequestRoundRestart();
    void RequestStartNewRound();
    void RequestStartNewGame();
    void StartAction() {}
    void StopAction() {}

    ITable& uiManager;
    IGameSession& session;
    const GameplayType gameplayType;
    bool paidForHistory = false;  ///< Until the opener's next turn.
    bool paidForHint = false;     ///< Likewise.
    int undoForRound = 0;         ///< Each draw of the user's uses one up, as each undo does.
    Dealer dealer;

private:
    void RequestPowerUp(const std::string& name, std::function<void(bool)> onAnswer);
    void UndoMoveSucceed(bool succeed);
    void ReshuffleSucceed(bool succeed);
    void TrickHistorySucceed(bool succeed);
    void AskForHintSucceed(bool succeed);
    void OnRoundReadyToRestart();
    void OnNewRoundReadyToStart();

    bool is_continue;
    bool isPaying = false;
};
