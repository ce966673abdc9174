#pragma once

#include "backend/local/stand_in.h"

namespace Backend {

enum class DependencyStatus { Available, UnavailableOther };

/// Firebase analytics, with the check that the device can run the Firebase libraries at all.
class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;

    /// Kept across runs; off until it is first set, as the app configures the library, so that nothing is collected
    /// before the app knows whether the player consents. While it is off, nothing is collected.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// `parameters` is an object of integers, real numbers and texts.
    virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
};

/// Journal kinds: "user", "property" and "event". A failing service fails the dependency check with an exception,
/// and one that answers garbage with an unavailable status.
class LocalFirebaseAnalytics final : public IFirebaseAnalytics, public StandIn {
public:
    LocalFirebaseAnalytics(const Faults& faults, EmbeddedServer& embedded)
        : StandIn(Service::FirebaseAnalytics, faults, embedded) {}

    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Json& parameters) override;
};

}  // namespace Backend
