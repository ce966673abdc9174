#pragma once

#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/core/date_time.h"

namespace Norvik {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Whose code caught an exception: nobody's, the framework's or the game's.
enum class ExceptionSource { Unhandled, NV, GM };

/// Who a record comes from: a text, a type, or an object (`this`), which is known by the name of its class.
class LogContext {
public:
    LogContext() = default;
    LogContext(std::string text) : name(std::move(text)) {}
    LogContext(std::string_view text) : name(text) {}
    LogContext(const char* text) : name(text) {}
    LogContext(const std::type_info& type);

    template <class T>
        requires std::is_class_v<T>
    LogContext(const T* object) : LogContext(typeid(*object)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
};

/// What the log keeps of an exception.
struct LoggedException {
    LoggedException(std::string type, std::string message) : Type(std::move(type)), Message(std::move(message)) {}
    LoggedException(const std::exception& exception);
    LoggedException(const std::exception_ptr& exception);

    std::string Type;
    std::string Message;
};

/// One record of the log.
struct Log {
    DateTime timeUTC;
    /// Seconds since the logger's first use.
    float logTime = 0;
    LogType Type = LogType::Log;
    std::string Message;
    std::string Category;
    LogContext Context;
    std::optional<LoggedException> Exception;

    std::string FormattedCategory() const;
    const std::string& FormattedContext() const { return Context.Name(); }
    std::string FormattedMessage() const;
    /// Begins with a line break.
    std::string ToString() const;

    /// Delivers the record to `Debug::OnLog`.
    void Trigger() const;
};

}  // namespace Norvik
