#pragma once

#include "foundation/logging/debug.h"
#include "foundation/services/service.h"
#include "platform/core/static.h"

namespace Norvik {

/// The two-step start and the log records that all services share. Derive from `BaseService`.
class ServiceCore : public IService, public Owner {
public:
    ServiceCore(const ServiceCore&) = delete;
    ServiceCore& operator=(const ServiceCore&) = delete;

    /// Raised once, when the first step has succeeded.
    Event<> OnReadyToUse;
    /// Raised once, when the second step has ended in any way.
    Event<> OnInitialized;

    ServiceStatus Status() const final { return status; }
    Task<> InitializationTask() const final { return initializationTask; }
    Task<> InitializeService(std::vector<IService*> dependencies) final;

    /// Calls back now if the service is ready, or else when it becomes so.
    void WhenReady(const Owner& owner, std::function<void()> callback);

    void Log(std::string_view message) const { Log(LogType::Log, message); }
    void LogWarning(std::string_view message) const { Log(LogType::Warning, message); }
    void LogError(std::string_view message) const { Log(LogType::Error, message); }
    void Log(LogType level, std::string_view message) const;
    void LogException(const LoggedException& exception) const;
    [[noreturn]] void LogFatalException(const LoggedException& exception) const;

    /// The message, followed by the time since the status last changed.
    std::string TimedMessage(std::string_view message) const;

protected:
    explicit ServiceCore(const std::type_info& type);

    /// The first step, which makes the service usable. It may find that a dependency has failed.
    virtual Task<> InitializeRequirements() { return Completed(); }
    /// The second step, for which nobody waits.
    virtual Task<> InitializeFully() { return Completed(); }

private:
    Task<> RunSecondStep();
    void OnServiceUsable();
    void OnServiceInitialized();
    void SetStatus(ServiceStatus value);
    void Announce(const Event<>& event) const;
    Debug::LogCategory ExceptionCategory() const;

    LogContext context;
    ServiceStatus status = ServiceStatus::Idle;
    DateTime lastStatusChangedTime;
    Task<> initializationTask;
};

/// A long-lived service: a singleton, like `Singleton<T>`, that the `NorvikInitializer` starts.
template <class T>
class BaseService : public ServiceCore {
public:
    static T& instance() { return *held; }
    /// Asking does not make it.
    static bool instanceNotNull() { return held.Exists(); }

protected:
    BaseService() : ServiceCore(typeid(T)) {}

private:
    static inline Static<T> held;
};

}  // namespace Norvik
