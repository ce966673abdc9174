#pragma once

#include <vector>

#include "platform/core/task.h"

namespace Norvik {

enum class ServiceStatus { Idle, WaitingForDependencies, Initializing, Failure, Usable, Initialized };

/// What the service container needs of a service.
class IService {
public:
    virtual ~IService() = default;

    virtual ServiceStatus Status() const = 0;
    bool IsReady() const { return Status() > ServiceStatus::Failure; }
    bool IsInitialized() const { return Status() == ServiceStatus::Initialized; }
    bool HasFailed() const { return Status() == ServiceStatus::Failure; }

    /// The first step's task; none before that has started.
    virtual Task<> InitializationTask() const = 0;

    /// Starts the service once each dependency is ready or has failed. The task ends, always without an error, when
    /// the service is usable, has failed or has refused the request.
    virtual Task<> InitializeService(std::vector<IService*> dependencies) = 0;

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
};

/// One entry of a start list.
struct ServiceInitialization {
    IService* service;
    std::vector<IService*> dependencies;
};

}  // namespace Norvik
