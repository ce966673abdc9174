#pragma once

#include "platform/widgets/view.h"

class UIManager;

/// The GamePlay scene: the table, with a match on it.
void BuildTableScene();

View TableView(UIManager& table);
/// All that the user taps or reads around the cards.
View TableControlsView(UIManager& table);
