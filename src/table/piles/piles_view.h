#pragma once

#include "platform/widgets/view.h"

class UIManager;

/// The stock, the discard pile and the card that travels between them, in an object that covers the screen.
View PilesView(UIManager& table);
