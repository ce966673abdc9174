#pragma once

#include <deque>
#include <string_view>

#include "foundation/logging/log.h"
#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/static.h"

namespace Norvik {

/// The logger. It keeps every record of the run, echoes each to the console, writes them to a file in debug mode, and
/// passes exceptions on to crash reporting. Main thread only, like the rest of the app.
///
///     Debug::Log(Format("Dealt {0} cards", count), this);
///     catch (const std::exception& error) { Debug::LogException(error, ExceptionSource::NV); }
class Debug {
public:
    enum class LogCategory { APP_INIT, GDPR, NV_INIT, GAME };

    /// A `LogCategory` or a free text.
    struct Category {
        Category(LogCategory category);
        Category(const char* text) : text(text) {}
        Category(std::string text) : text(std::move(text)) {}

        std::string text;
    };

    static inline Static<Event<const Norvik::Log&>> OnLog;
    static const std::deque<Norvik::Log>& Logs();
    static TimeSpan GetTimeSinceStartup();
    static bool isDebugBuild();

    static void Log(std::string_view message, LogContext context = {});
    static void LogWarning(std::string_view message, LogContext context = {});
    static void LogError(std::string_view message, LogContext context = {});

    static void LogFormat(std::string_view format, const auto&... args) { Log(Format(format, args...)); }
    static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Format(format, args...)); }
    static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Format(format, args...)); }

    static void LogFormat(const Owner* context, std::string_view format, const auto&... args) {
        Log(Format(format, args...), context);
    }
    static void LogWarningFormat(const Owner* context, std::string_view format, const auto&... args) {
        LogWarning(Format(format, args...), context);
    }
    static void LogErrorFormat(const Owner* context, std::string_view format, const auto&... args) {
        LogError(Format(format, args...), context);
    }

    static void LogCustom(std::string_view message, Category category, LogContext context = {});
    static void LogCustomWarning(std::string_view message, Category category, LogContext context = {});
    static void LogCustomError(std::string_view message, Category category, LogContext context = {});

    static void LogException(const LoggedException& exception, ExceptionSource source);
    /// Reported as unhandled.
    static void LogException(const LoggedException& exception, LogContext context = {});
    static void LogCustomException(const LoggedException& exception, ExceptionSource source, Category category,
                                   LogContext context = {});
    /// Aborts the app once the exception is recorded and reported.
    [[noreturn]] static void LogCustomFatalException(const LoggedException& exception, ExceptionSource source,
                                                     Category category, LogContext context = {});
    /// A plain record, not reported.
    static void LogHandledException(const LoggedException& exception);

    /// "Not yet implemented".
    static void NYI(std::string_view text);

    /// Straight to the platform's console, past the records: they reach them only while the engine log is hooked.
    static void LogInfo(std::string_view text) { Console::Log(text); }
    static void DebugLog(std::string_view text) { Console::Log(text); }
    static void DebugLogWarning(std::string_view text) { Console::Warning(text); }
    static void DebugLogError(std::string_view text) { Console::Error(text); }
    /// At the console's level for exceptions, so that the hook reports it as unhandled.
    static void DebugLogException(const LoggedException& exception) {
        Console::Write(Console::Level::Unhandled, exception.Message);
    }
    /// The same, with the texts of the values one after the other.
    static void LogCat(const auto&... values) { Console::Log(Concat(values...)); }
    static void LogInfoCat(const auto&... values) { Console::Log(Concat(values...)); }
    static void LogWarningCat(const auto&... values) { Console::Warning(Concat(values...)); }
    static void LogErrorCat(const auto&... values) { Console::Error(Concat(values...)); }

    /// Stop in the debugger, when one is attached.
    static void Break() { Console::Break(); }
    static void DebugBreak() { Console::Break(); }
    /// Checks nothing, in any build: it only says what the caller takes for granted.
    static void Assert(bool /*condition*/) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
    static void Assert(bool /*condition*/, std::string_view /*format*/, const auto&... /*args*/) {}

    /// While hooked, whatever is written to the platform's console goes to `HandleEngineLog`.
    static void HookEngineLog();
    static void UnhookEngineLog();
    static void HandleEngineLog(Console::Level level, std::string_view text);

    /// The file starts with all the records so far.
    static void CreateLogFile();
    static bool HasLogFile();
    static void CloseLogFile();
};

}  // namespace Norvik
