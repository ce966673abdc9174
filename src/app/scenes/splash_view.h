#pragma once

#include "platform/widgets/view.h"

/// What the player sees while the app starts: the logo and the name on the felt.
View SplashView();
