#pragma once

#include <functional>

#include "backend/local/stand_in.h"

namespace Backend {

/// The social network's library, which the app only starts.
class ISocial {
public:
    virtual ~ISocial() = default;

    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
};

/// Starts as soon as its service works, and journals an "init". Nobody is ever logged in.
class LocalSocial final : public ISocial, public StandIn {
public:
    LocalSocial(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Social, faults, embedded) {}

    void Init(std::function<void()> onInitialized) override { Start(std::move(onInitialized)); }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return false; }

private:
    Task<> Start(std::function<void()> onInitialized);

    bool initialized = false;
};

}  // namespace Backend
