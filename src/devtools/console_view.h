#pragma once

#include "platform/widgets/long_text.h"

namespace Norvik {

/// A dark panel of running text, which stays at its newest line unless the reader has scrolled away from it.
/// `plain` is the colour of what no tag colours.
View ConsoleView(std::string name, Ref<LongText>& text, Color plain);

}  // namespace Norvik
