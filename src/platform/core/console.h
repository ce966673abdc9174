#pragma once

#include <optional>
#include <string_view>

#include "platform/core/event.h"

inline namespace Platform {

/// The platform's log. Main thread only: another thread posts its lines through the `Dispatcher`.
class Console {
public:
    /// In rising order of gravity. `Unhandled` is an exception that no code of the app caught.
    enum class Level { Log, Warning, Error, Unhandled };

    static void Log(std::string_view text) { Write(Level::Log, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    /// Echoes the line and raises `OnMessage`.
    static void Write(Level level, std::string_view text);
    /// Only echoes the line: for a logger that keeps its own records and also listens to `OnMessage`.
    static void Echo(Level level, std::string_view text);

    /// The least level that is echoed to standard error, `Unhandled` at first; nothing for silence.
    static void SetEchoLevel(std::optional<Level> level);

    /// Not raised for what its own listeners write.
    static Event<Level, std::string_view>& OnMessage();

    /// Stops in the debugger, when one is attached; otherwise does nothing.
    static void Break();
};

}  // namespace Platform
