#include "backend/local/crash_reports.h"

#include "platform/core/json.h"

namespace Backend {

void LocalCrashReports::SetUserId(std::string_view id) {
    if (collecting) Receive("user", id);
}

void LocalCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
    if (collecting) Receive("key", key, Json(value));
}

void LocalCrashReports::Log(std::string_view line) {
    if (collecting) Receive("log", line);
}

void LocalCrashReports::RecordException(std::string_view message, std::string_view source) {
    if (collecting) Receive("exception", message, Json{{"source", source}});
}

}  // namespace Backend
