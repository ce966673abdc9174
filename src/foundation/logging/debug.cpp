#include "foundation/logging/debug.h"

#include <cstdlib>
#include <fstream>

#include "foundation/logging/debug_manager.h"
#include "foundation/logging/log_file.h"
#include "platform/io/data_folder.h"
#include "player/firebase/crashlytics_controller.h"

namespace Norvik {
namespace {

struct Logger {
    DateTime TimeStartup = DateTime::Now();
    /// A deque, so that a record stays where it is while its listeners log.
    std::deque<Log> logs;
    std::optional<std::ofstream> LogFileWriter;
    Path LogFile;
    Scope consoleHook;
};

Static<Logger> logger;

constexpr std::string_view WarningPrefix = "[Warning]: ";
constexpr std::string_view ErrorPrefix = "[Error]: ";

/// A file that cannot be written stays silent: the log has nowhere else to complain.
void WriteToFile(const Log& record) {
    if (logger->LogFileWriter && logger->LogFileWriter->is_open())
        *logger->LogFileWriter << record.ToString() << '\n' << std::flush;
}

const Log& Record(LogType type, std::string message, std::string category = {}, LogContext context = {},
                  std::optional<LoggedException> exception = {}) {
    const auto seconds = static_cast<float>(Debug::GetTimeSinceStartup().TotalSeconds());
    message.shrink_to_fit();
    const Log& record = logger->logs.emplace_back(Log{DateTime::UtcNow(), seconds, type, std::move(message),
                                                      std::move(category), std::move(context), std::move(exception)});
    if (DebugManager::IsDebugActive()) WriteToFile(record);
    record.Trigger();
    return record;
}

/// A caught exception counts as an error: only the frame loop says that one was unhandled.
void Echo(const Log& record) {
    const auto level = record.Type == LogType::Log       ? Console::Level::Log
                       : record.Type == LogType::Warning ? Console::Level::Warning
                                                         : Console::Level::Error;
    Console::Echo(level, record.FormattedMessage());
}

const Log& RecordException(const LoggedException& exception, ExceptionSource source, std::string category = {},
                           LogContext context = {}) {
    const Log& record =
        Record(LogType::Exception, exception.Message, std::move(category), std::move(context), exception);
    NV_CrashlyticsController::LogCrashlyticsException(exception, source);
    return record;
}

}  // namespace

Debug::Category::Category(LogCategory category) : text(NameOf(category)) {}

const std::deque<Log>& Debug::Logs() {
    return logger->logs;
}

TimeSpan Debug::GetTimeSinceStartup() {
    const DateTime start = logger->TimeStartup;
    return DateTime::Now() - start;
}

bool Debug::isDebugBuild() {
    return DebugManager::IsDebugBuild();
}

void Debug::Log(std::string_view message, LogContext context) {
    LogCustom(message, "", std::move(context));
}

void Debug::LogWarning(std::string_view message, LogContext context) {
    LogCustomWarning(message, "", std::move(context));
}

void Debug::LogError(std::string_view message, LogContext context) {
    LogCustomError(message, "", std::move(context));
}

void Debug::LogCustom(std::string_view message, Category category, LogContext context) {
    Echo(Record(LogType::Log, std::string(message), std::move(category.text), std::move(context)));
}

void Debug::LogCustomWarning(std::string_view message, Category category, LogContext context) {
    Echo(Record(LogType::Warning, Concat(WarningPrefix, message), std::move(category.text), std::move(context)));
}

void Debug::LogCustomError(std::string_view message, Category category, LogContext context) {
    Echo(Record(LogType::Error, Concat(ErrorPrefix, message), std::move(category.text), std::move(context)));
}

void Debug::LogException(const LoggedException& exception, ExceptionSource source) {
    LogCustomException(exception, source, "");
}

void Debug::LogException(const LoggedException& exception, LogContext context) {
    LogCustomException(exception, ExceptionSource::Unhandled, "", std::move(context));
}

void Debug::LogCustomException(const LoggedException& exception, ExceptionSource source, Category category,
                               LogContext context) {
    Echo(RecordException(exception, source, std::move(category.text), std::move(context)));
}

void Debug::LogCustomFatalException(const LoggedException& exception, ExceptionSource source, Category category,
                                    LogContext context) {
    Console::SetEchoLevel(Console::Level::Error);
    LogCustomException(exception, source, std::move(category), std::move(context));
    std::abort();
}

void Debug::LogHandledException(const LoggedException& exception) {
    Log("[Handled exception]" + exception.Message);
}

void Debug::NYI(std::string_view text) {
    LogWarning(Concat("NYI:", text));
}

void Debug::HookEngineLog() {
    Console::OnMessage().Replace(logger->consoleHook, &HandleEngineLog);
}

void Debug::UnhookEngineLog() {
    logger->consoleHook.Reset();
}

// The console has echoed these lines already. It keeps no stack traces, so their place stays empty.
void Debug::HandleEngineLog(Console::Level level, std::string_view text) {
    const std::string withTrace = Concat(text, " \n ()");
    switch (level) {
        case Console::Level::Log: Record(LogType::Log, std::string(text)); break;
        case Console::Level::Warning: Record(LogType::Warning, std::string(text)); break;
        case Console::Level::Error: Record(LogType::Error, withTrace); break;
        case Console::Level::Unhandled: RecordException({"Exception", withTrace}, ExceptionSource::Unhandled); break;
    }
}

void Debug::CreateLogFile() {
    if (!DataFolder::IsOpen()) return;
    logger->LogFile = DataFolder::PathOf(Format("{0:mmddyy_hhmmss}-logs.txt", DateTime::Now()));
    logger->LogFileWriter.emplace(logger->LogFile);
    for (const Norvik::Log& record : logger->logs) WriteToFile(record);
}

bool Debug::HasLogFile() {
    return logger->LogFileWriter.has_value();
}

void Debug::CloseLogFile() {
    if (logger->LogFileWriter) logger->LogFileWriter->close();
}

std::optional<Path> CurrentLogFile() {
    if (!logger->LogFileWriter || !logger->LogFileWriter->is_open()) return std::nullopt;
    return logger->LogFile;
}

}  // namespace Norvik
