#pragma once

#include <string_view>

#include "foundation/services/base_service.h"

namespace Norvik {

/// Passes logged exceptions on to crash reporting.
class NV_CrashlyticsController final : public BaseService<NV_CrashlyticsController> {
public:
    static void SetGdprConsent(bool consent) { SetCrashlyticsCollectionState(consent); }
    static void SetCrashlyticsCollectionState(bool gdprAccepted);

    static void LogCrashlytics(std::string_view message);
    static void LogCrashlyticsException(const LoggedException& exception, ExceptionSource source);
};

}  // namespace Norvik
