/*
 * Takes a service from Idle through Initializing to Usable and then Initialized, or to Failure if
 * the first step throws. The caller's task covers the wait for dependencies and the first step,
 * while the second step runs on its own afterwards. Both steps report through `SetStatus` and then
 * an event, and the status also decides whether `WhenReady` calls at once and under which category
 * a record is logged.
 */
#include "foundation/services/base_service.h"

#include <algorithm>

namespace Norvik {
namespace {

// A failed dependency counts as settled, so its dependents still start and must cope without it.
// One that is never started stays unsettled and holds them back for good.
bool HasSettled(const IService* service) {
    return service->IsReady() || service->HasFailed();
}

}  // namespace

ServiceCore::ServiceCore(const std::type_info& type) : context(type) {
    SetStatus(ServiceStatus::Idle);
}

Task<> ServiceCore::InitializeService(std::vector<IService*> dependencies) {
    // A failed service may be started again. In the other states the request is dropped with a
    // warning and the returned task simply ends.
    if (status != ServiceStatus::Idle && status != ServiceStatus::Failure) {
        LogWarning(Format("Service {0}. Initialization request ignored.", status));
        co_return;
    }
    try {
        if (!dependencies.empty()) {
            co_await NextFrame();
            SetStatus(ServiceStatus::WaitingForDependencies);
            // The lambda may refer to `dependencies` across frames because the vector was taken by
            // value and lives as long as this coroutine.
            co_await Until([&] { return std::ranges::all_of(dependencies, HasSettled); });
        }
        SetStatus(ServiceStatus::Initializing);
        initializationTask = InitializeRequirements();
        co_await initializationTask;
    } catch (const std::exception& error) {
        // `OnReadyToUse` is not raised on this path, so callbacks left with `WhenReady` stay
        // registered and run if a later attempt succeeds.
        SetStatus(ServiceStatus::Failure);
        LogException(error);
        co_return;
    }
    OnServiceUsable();
    // Not awaited, so `InitializeService` ends while the second step may still be running.
    RunSecondStep();
}

Task<> ServiceCore::RunSecondStep() {
    try {
        co_await InitializeFully();
    } catch (const std::exception& error) {
        LogException(error);
    }
    // Reached after an error too: a failed second step is logged, yet the service still becomes
    // Initialized, at least a frame after Usable.
    co_await NextFrame();
    OnServiceInitialized();
}

void ServiceCore::OnServiceUsable() {
    // The status changes before the event, so a listener that calls `WhenReady` is answered at
    // once.
    SetStatus(ServiceStatus::Usable);
    Announce(OnReadyToUse);
}

void ServiceCore::OnServiceInitialized() {
    SetStatus(ServiceStatus::Initialized);
    Announce(OnInitialized);
}

void ServiceCore::Announce(const Event<>& event) const {
    event.RaiseCatching([this](const std::exception& error) { LogException(error); });
}

void ServiceCore::WhenReady(const Owner& owner, std::function<void()> callback) {
    // An exception from the callback reaches the caller here, whereas one from a stored callback
    // is caught and logged by `Announce`.
    if (IsReady()) return callback();
    OnReadyToUse.Add(owner, std::move(callback));
}

void ServiceCore::SetStatus(ServiceStatus value) {
    status = value;
    // Logged before the time is renewed, or the duration would be about zero. If Initializing was
    // set at 10.0 s and Usable comes at 12.5 s, the record gives 2.5 seconds.
    Log(IsReady() ? TimedMessage(NameOf(status)) : NameOf(status));
    lastStatusChangedTime = DateTime::Now();
}

std::string ServiceCore::TimedMessage(std::string_view message) const {
    return Format("{0} ({1:s\\.fff})", message, DateTime::Now() - lastStatusChangedTime);
}

void ServiceCore::Log(LogType level, std::string_view message) const {
    // Messages change category at Initialized, but exceptions change already at Usable, through
    // `ExceptionCategory`.
    const auto category = IsInitialized() ? Debug::LogCategory::GAME : Debug::LogCategory::NV_INIT;
    switch (level) {
        case LogType::Log: return Debug::LogCustom(message, category, context);
        case LogType::Warning: return Debug::LogCustomWarning(message, category, context);
        case LogType::Error: return Debug::LogCustomError(message, category, context);
        // These two levels write nothing here; exceptions are logged through `LogException`.
        case LogType::Assert:
        case LogType::Exception: return;
    }
}

void ServiceCore::LogException(const LoggedException& exception) const {
    Debug::LogCustomException(exception, ExceptionSource::NV, ExceptionCategory(), context);
}

void ServiceCore::LogFatalException(const LoggedException& exception) const {
    Debug::LogCustomFatalException(exception, ExceptionSource::NV, ExceptionCategory(), context);
}

Debug::LogCategory ServiceCore::ExceptionCategory() const {
    return IsReady() ? Debug::LogCategory::GAME : Debug::LogCategory::NV_INIT;
}

}  // namespace Norvik
