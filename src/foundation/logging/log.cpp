#include "foundation/logging/log.h"

#include "foundation/logging/debug.h"
#include "platform/core/type_name.h"

namespace Norvik {
namespace {

LoggedException Unpack(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        return {"Exception", "No exception was given"};
    } catch (const std::exception& known) {
        return known;
    } catch (...) {
        return {"Exception", Describe(exception)};
    }
}

}  // namespace

LogContext::LogContext(const std::type_info& type) : name(ShortTypeName(type)) {}

LoggedException::LoggedException(const std::exception& exception)
    : LoggedException(ShortTypeName(typeid(exception)), exception.what()) {}

LoggedException::LoggedException(const std::exception_ptr& exception) : LoggedException(Unpack(exception)) {}

std::string Log::FormattedCategory() const {
    return Category.empty() ? "" : "[" + Category + "] ";
}

std::string Log::FormattedMessage() const {
    const std::string origin = FormattedCategory() + FormattedContext();
    return origin.empty() || Message.empty() ? origin + Message : origin + " : " + Message;
}

std::string Log::ToString() const {
    return Format("\n[{0:G}] - [{1:00.000}]: {2}", timeUTC, logTime, FormattedMessage());
}

void Log::Trigger() const {
    Debug::OnLog->Raise(*this);
}

}  // namespace Norvik
