#pragma once

#include "game/game.h"

/// Of the match that is on the table.
inline Dealer& TheDealer() {
    return Game::Manager().dealer;
}
