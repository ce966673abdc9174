#pragma once

#include <string>
#include <string_view>

#include "platform/core/console.h"

/// Writes a line of the category GAME.
inline void LogGame(std::string_view text, Console::Level level = Console::Level::Log) {
    Console::Write(level, "[GAME] " + std::string(text));
}
