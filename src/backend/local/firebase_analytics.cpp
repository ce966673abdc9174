#include "backend/local/firebase_analytics.h"

#include "platform/core/json.h"
#include "platform/io/preferences.h"

namespace Backend {
namespace {

constexpr auto CollectionKey = "FirebaseAnalytics_CollectionEnabled";

bool IsCollecting() {
    return Preferences::GetInt(CollectionKey, 0) != 0;
}

}  // namespace

// The check is local to the device, so it passes offline too.
Task<DependencyStatus> LocalFirebaseAnalytics::CheckAndFixDependencies() {
    co_await NextFrame();
    if (CurrentFault() == Fault::Error) throw ServiceUnavailable(Service::FirebaseAnalytics);
    co_return CurrentFault() == Fault::Garbage ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
}

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (enabled != IsCollecting()) Preferences::SetInt(CollectionKey, enabled ? 1 : 0);
}

void LocalFirebaseAnalytics::SetUserId(std::string_view id) {
    if (IsCollecting()) Receive("user", id);
}

void LocalFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (IsCollecting()) Receive("property", name, Json(value));
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name, const Json& parameters) {
    if (IsCollecting()) Receive("event", name, parameters);
}

}  // namespace Backend
