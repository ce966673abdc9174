#pragma once

#include <memory>
#include <string>

#include "backend/amplitude/amplitude_client.h"
#include "backend/embedded/embedded_server.h"
#include "backend/endpoints.h"
#include "backend/faults.h"
#include "backend/firebase/cloud_storage.h"
#include "backend/firebase/firebase_app.h"
#include "backend/firebase/remote_config.h"
#include "backend/playfab/playfab_client.h"
#include "backend/secret_file.h"

namespace Backend {

class IAdNetwork;
class IAttribution;
class ICrashReports;
class IFirebaseAnalytics;
class IMessaging;
class INotificationCentre;
class IPurchases;
class IShareSheet;
class ISocial;
class ITelemetry;
class ServiceRouter;

struct ServicesOptions {
    Endpoints endpoints = Endpoints::Embedded();
    /// What the embedded geolocation answers, "CC" or "CC-RR"; by default the locale's country.
    std::string region;
    /// For a run in virtual time: how long each frame may wait for a real server, in seconds.
    double networkWaitPerFrame = 0;
    /// Enciphers what the clients keep between runs and must not show. Without it, they keep no such thing.
    FileCipher fileCipher;
};

/// The app's one door to the outside services.
class Services {
public:
    /// Opens the embedded back end in the data folder and takes over the web requests, until the app ends.
    static Services& Start(ServicesOptions options = {});
    /// Throws before `Start`.
    static Services& instance();
    static bool IsStarted();

    explicit Services(ServicesOptions options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    const Endpoints endpoints;
    Faults faults;
    EmbeddedServer embedded;

    PlayFabClient playFab;
    FirebaseApp game;    ///< the default Firebase app
    FirebaseApp norvik;  ///< the framework's own project
    RemoteConfig remoteConfig;
    CloudStorage storage;
    AmplitudeClient amplitude;

    // The services that exist only as phone libraries; their interfaces and stand-ins are in local/.
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<ICrashReports> crashReports;
    std::unique_ptr<IFirebaseAnalytics> firebaseAnalytics;
    std::unique_ptr<IMessaging> messaging;
    std::unique_ptr<INotificationCentre> notifications;
    std::unique_ptr<IShareSheet> shareSheet;
    std::unique_ptr<IAdNetwork> ads;
    std::unique_ptr<IPurchases> purchases;
    std::unique_ptr<ISocial> social;
    std::unique_ptr<ITelemetry> telemetry;

private:
    std::shared_ptr<ServiceRouter> router;
};

}  // namespace Backend
