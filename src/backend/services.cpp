#include "backend/services.h"

#include "backend/local/attribution.h"
#include "backend/local/crash_reports.h"
#include "backend/local/firebase_analytics.h"
#include "backend/local/local_ad_network.h"
#include "backend/local/local_purchases.h"
#include "backend/local/messaging.h"
#include "backend/local/notification_centre.h"
#include "backend/local/share_sheet.h"
#include "backend/local/social.h"
#include "backend/local/telemetry.h"
#include "backend/service_router.h"
#include "platform/core/static.h"
#include "platform/host/device.h"
#include "platform/io/data_folder.h"
#include "platform/io/package.h"

namespace Backend {
namespace {

Static<std::unique_ptr<Services>> running;

}  // namespace

Services& Services::Start(ServicesOptions options) {
    running->reset();
    *running = std::make_unique<Services>(std::move(options));
    return **running;
}

bool Services::IsStarted() {
    return running.Exists() && *running;
}

Services& Services::instance() {
    if (!IsStarted()) throw std::logic_error("The outside services have not been started");
    return **running;
}

Services::Services(ServicesOptions options)
    : endpoints(std::move(options.endpoints)),
      embedded(DataFolder::PathOf("backend.sqlite"), Package::Root() / "backend"),
      playFab(endpoints.playFab),
      game("Default", endpoints.game, {DataFolder::PathOf("firebase-default-user"), options.fileCipher}),
      norvik("Norvik", endpoints.norvik, {DataFolder::PathOf("firebase-norvik-user"), options.fileCipher}),
      remoteConfig(endpoints.game, game.installationId, DataFolder::PathOf("remote-config.json")),
      storage(endpoints.game, game.auth),
      amplitude(endpoints.amplitude, DataFolder::PathOf("amplitude-queue.json")),
      attribution(std::make_unique<LocalAttribution>(faults, embedded)),
      crashReports(std::make_unique<LocalCrashReports>(faults, embedded)),
      firebaseAnalytics(std::make_unique<LocalFirebaseAnalytics>(faults, embedded)),
      messaging(std::make_unique<LocalMessaging>(faults, embedded)),
      notifications(std::make_unique<LocalNotificationCentre>(faults, embedded)),
      shareSheet(std::make_unique<LocalShareSheet>(faults, embedded)),
      ads(std::make_unique<LocalAdNetwork>(faults, embedded)),
      purchases(std::make_unique<LocalPurchases>(faults, embedded)),
      social(std::make_unique<LocalSocial>(faults, embedded)),
      telemetry(std::make_unique<LocalTelemetry>(faults, embedded)),
      router(std::make_shared<ServiceRouter>(endpoints, faults, embedded, options.networkWaitPerFrame)) {
    embedded.region = options.region.empty() ? Device::CurrentLocale().country : options.region;
    Web::SetTransport(router);
}

Services::~Services() {
    amplitude.EndSession();
    Web::SetTransport(nullptr);
}

}  // namespace Backend
