#include "player/firebase/crashlytics_controller.h"

#include "backend/local/crash_reports.h"
#include "backend/services.h"

namespace Norvik {
namespace {

Backend::ICrashReports& Reports() {
    return *Backend::Services::instance().crashReports;
}

}  // namespace

void NV_CrashlyticsController::SetCrashlyticsCollectionState(bool gdprAccepted) {
    try {
        Reports().SetCollectionEnabled(gdprAccepted);
    } catch (const std::exception& error) {
        Debug::LogHandledException(error);
    }
}

void NV_CrashlyticsController::LogCrashlytics(std::string_view message) {
    Reports().Log(message);
}

void NV_CrashlyticsController::LogCrashlyticsException(const LoggedException& exception, ExceptionSource source) {
    if (!Backend::Services::IsStarted()) return;
    Reports().RecordException(exception.Message, exception.Type + Format("[{0}]: ", source));
}

}  // namespace Norvik
