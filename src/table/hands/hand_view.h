#pragma once

#include "table/hands/ui_enemy_player.h"

// Each goes into a parent that covers the screen. The cards' parents are named "Hand" and "OpponentHand".
View UserHandView(UIPlayer& hand);
View OpponentHandView(UIEnemyPlayer& hand);
