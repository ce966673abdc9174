#include "engagement/consent/consent_controller.h"

#include "analytics/analytics_manager.h"
#include "engagement/consent/iubenda_config.h"
#include "engagement/consent/iubenda_manager.h"
#include "foundation/files/load_or_create.h"
#include "foundation/logging/guard.h"
#include "foundation/online/online_manager.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "player/location/geo_location_controller.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

const GeoData& Location() {
    return NV_GeoLocationController::instance().GeoData();
}

}  // namespace

// A decision the player made holds wherever they are. Without one, consent is presumed only for a player known to be
// outside Europe. One whose location is unknown may be in Europe, so is not tracked; nor asked, since nothing says
// that the law there asks.
bool NV_ConsentController::HaveConsent() const {
    const GeoData& place = Location();
    return localConsent.general.value_or(place.IsLocated && !place.IsEuropean());
}

bool NV_ConsentController::IsConsentRequired() const {
    return (Location().IsEuropean() || Location().IsCalifornian()) && !HaveConsent();
}

std::string_view NV_ConsentController::ConsentPolicy() {
    if (Location().IsCalifornian()) return "CCPA";
    return Location().IsEuropean() ? "GDPR" : "NONE";
}

bool NV_ConsentController::IsCCPANoticeRequired() {
    return Location().IsCalifornian() && !IubendaManager::instance().UserPreferences;
}

void NV_ConsentController::GiveConsent() {
    localConsent.ApplyConsent(IubendaManager::instance().LatestLegalNotices);
    Announce(true);
    NV_AnalyticsManager::instance().OnConsentOptIn(true, ConsentPolicy());
}

void NV_ConsentController::WithdrawConsent() {
    localConsent.ApplyWithdrawConsent();
    Announce(false);
}

Task<> NV_ConsentController::RegisterUser() {
    co_await NV_OnlineManager::instance().WaitForConnectionStatus();
    if (NV_OnlineManager::instance().Connected()) co_await IubendaManager::instance().RegisterUser();
}

void NV_ConsentController::RegisterLocalLegalNotices() {
    localConsent.ApplyConsent(IubendaManager::instance().LatestLegalNotices);
    Save();
}

const std::string& NV_ConsentController::GetLegalNotice(LegalNoticeIdentifier identifier) {
    const IubendaConfig& config = NV_ProjectSettings::iubendaConfig();
    return identifier == LegalNoticeIdentifier::TERMS_CONDITIONS ? config.termsAndConditionsLink
                                                                 : config.privacyAndCookiesLink;
}

Task<> NV_ConsentController::InitializeRequirements() {
    IubendaManager::instance().Initialize(NorvikAdapter::userHYQID());
    LoadLocalConsent();
    Log(Format("LocalConsent exist: {0}", localConsent.general.has_value()));
    UpdateRemote();
    co_return;
}

void NV_ConsentController::LoadLocalConsent() {
    localConsent = LoadOrCreate(localConsentFile, [this](const std::exception& error) {
        LogException(JsonError(
            Format("Exception occured when trying to load LocalConsent local file json : {0}", error.what())));
    });
}

// A full disk must not hold the player on the consent screen: the decision then lasts for this run.
void NV_ConsentController::Save() const {
    Attempt([this] { localConsentFile.Save(localConsent); });
}

// The flag is saved before the request starts, so that quitting meanwhile does not lose the decision.
void NV_ConsentController::Announce(bool consent) {
    localConsent.shouldUpdateRemote = true;
    Save();
    UpdateRemote();
    ConsentChanged.Raise(consent);
    NorvikAdapter::instance().UpdateConsent();
}

void NV_ConsentController::UpdateRemote() {
    if (localConsent.shouldUpdateRemote && localConsent.general) sending = Send(*localConsent.general, sending);
}

Task<> NV_ConsentController::Send(bool consent, Task<> earlierDecisions) {
    ++unsentDecisions;
    co_await earlierDecisions.Ended();
    const IubendaManager& client = IubendaManager::instance();
    const bool arrived = co_await (consent ? client.GiveConsent() : client.WithdrawConsent());

    const bool isLatest = --unsentDecisions == 0;
    if (!isLatest || !arrived) co_return;
    localConsent.shouldUpdateRemote = false;
    Save();
}

}  // namespace Norvik
