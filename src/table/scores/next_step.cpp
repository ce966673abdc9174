#include "table/scores/next_step.h"

#include <utility>

#include "game/game.h"
#include "ui/windows/abstract_showable.h"

void NextStep::Choose(Request request) {
    if (isPaying || !popup.IsOpen()) return;
    callback = request;
    popup.Hide();
}

void NextStep::BuyRestart() {
    if (!popup.IsOpen() || std::exchange(isPaying, true)) return;
    Game::Manager().TryRestartRound(Guarded([this](bool succeed) { OnRestartAvailable(succeed); }));
}

void NextStep::OnRestartAvailable(bool succeed) {
    isPaying = false;
    Game::Manager().StartAction();
    if (succeed) Choose(&Game::RequestRoundRestart);
}

void NextStep::Take() {
    // A popup that goes down with its table is hidden too, and by then the game may be gone.
    const Request request = std::exchange(callback, nullptr);
    if (request && Game::HasManager()) (Game::Manager().*request)();
}
