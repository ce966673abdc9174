#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Backend {

/// The outside services: first those that are reached by web requests, then those that have a local stand-in.
enum class Service {
    PlayFab,
    Auth,
    Firestore,
    RemoteConfig,
    Storage,
    Amplitude,
    Consent,
    Geolocation,
    Probe,
    Web,  ///< any other address: the web images

    Ads,
    Purchases,
    Attribution,
    FirebaseAnalytics,
    CrashReports,
    Messaging,
    Social,
    Telemetry,
    Notifications,
    Share,
};

/// The names that scripts, the journal and the embedded back end's addresses use, in the order of `Service`.
inline constexpr auto ServiceNames = std::to_array<std::string_view>(
    {"playfab",       "auth",      "firestore", "remote-config", "storage",       "amplitude",   "consent",
     "geolocation",   "probe",     "web",       "ads",           "purchases",     "attribution", "firebase-analytics",
     "crash-reports", "messaging", "social",    "telemetry",     "notifications", "share"});
static_assert(ServiceNames.size() == static_cast<std::size_t>(Service::Share) + 1);

constexpr std::string_view ServiceName(Service service) {
    return ServiceNames[static_cast<std::size_t>(service)];
}

std::optional<Service> ServiceNamed(std::string_view name);

}  // namespace Backend
