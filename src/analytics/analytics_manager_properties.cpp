/*
 * Sends user properties, the lasting facts about a player, as text through one common method to
 * the controller. A block of defaults describes the player's identity, segments and install, while
 * the change handlers overwrite single properties when an option, purchase or consent changes. The
 * starting values of the player's choices are guarded by a stored key, so that they cannot
 * overwrite those later changes.
 */
#include "analytics/analytics_controller.h"
#include "analytics/analytics_manager.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "foundation/common/common.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "monetization/customization/customization_config.h"
#include "platform/host/local_dates.h"
#include "platform/io/preferences.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

using enum NV_Analytics_Property;

// Stored on the player's device. Under another name the key would not be found, and the default
// choices would be sent again over the real ones.
constexpr auto UntouchedChoicesSentKey = "Analytics_DefaultChoicesSent";

// Ignores case, so "Classic" against a default of "classic" is not a customization.
bool IsCustomized(const CustomizationCategory& option) {
    return !EqualsIgnoreCase(option.LoadValue(), option.DefaultVariantName);
}

}  // namespace

void NV_AnalyticsManager::SendProperty(NV_Analytics_Property property, std::string value) {
    controller->SendProperty(property, std::move(value));
}

void NV_AnalyticsManager::SendDefaultProperties() {
    const UserStatistics& statistics = UserData::userStats();
    SendUniqueIds();
    SendProperty(HYQ_Lifecycle_Segment, NameOf(statistics.playerLifecycle()));
    SendProperty(HYQ_Engagement_Segment, NameOf(statistics.playerEngagement()));
    SendProperty(HYQ_Main_Persona, NameOf(statistics.maxPersona()));
    SendInstallVersion(UserData::preferences().AppInstallVersion);
    SendUntouchedChoices();
    SendDevMode();
}

// Once only: at a later start these would undo what the player has chosen or bought since.
void NV_AnalyticsManager::SendUntouchedChoices() {
    if (Preferences::HasKey(UntouchedChoicesSentKey)) return;
    // Set before the properties are sent, so an interruption in between leaves them unsent rather
    // than sent twice.
    Preferences::SetInt(UntouchedChoicesSentKey, 1);
    SendProperty(Ads_Enabled, Common::BoolToStr(!UserData::preferences().removeAds));
    // "default" marks a choice never touched. Once the player changes the option, the handlers
    // below replace it with a yes or no value.
    for (const auto property : {Music, Background, CustomPiece}) SendProperty(property, "default");
    SendProperty(Notification_Preference, "Morning");
    SendProperty(Onboarding_IDFA_Authorized, "false");
}

void NV_AnalyticsManager::SendUniqueIds() {
    SendProperty(HYQ_ID, UserData::uniqueId().HYQID);
    SendProperty(Appsflyer_User_ID, NV_AppsflyerController::AppsFlyerId());
}

void NV_AnalyticsManager::SendInstallVersion(std::string appInstallVersion) {
    SendProperty(Install_Date, LocalDateText(DateTime::UtcNow()));
    SendProperty(First_Install_Version, std::move(appInstallVersion));
}

void NV_AnalyticsManager::SendLastOpenDate(std::optional<DateTime> date) {
    // Without a date the property is still sent, as empty text.
    SendProperty(Last_Open_Date, date ? LocalDateAndTimeText(*date) : "");
}

void NV_AnalyticsManager::SendABTestGroup() {
    SendProperty(AB_Test_Group,
                 NV_RemoteConfigController::instance().GetRCValueStr(RCNorvikInternal::RCNV_ABTEST_GROUP));
}

void NV_AnalyticsManager::SendDevMode() {
    SendProperty(DEV_MODE_ENABLED, FormatValue(DebugManager::IsDebugActive()));
}

void NV_AnalyticsManager::OnMusicChanged(const CustomizationCategory& option) {
    // Compared with "off" and not with the default variant: any other music, the default included,
    // counts as on.
    SendProperty(Music, Common::BoolToStr(!EqualsIgnoreCase(option.LoadValue(), "off")));
}

void NV_AnalyticsManager::OnBackgroundChanged(const CustomizationCategory& option) {
    // Reports only whether the background differs from the default, not which one was chosen. The
    // value is read from the option now, so the new choice must already be in place.
    SendProperty(Background, Common::BoolToStr(IsCustomized(option)));
}

void NV_AnalyticsManager::OnCustomPiecesChanged(const CustomizationCategory& option) {
    SendProperty(CustomPiece, Common::BoolToStr(IsCustomized(option)));
}

void NV_AnalyticsManager::OnNotificationsSettingsChanged(const PushNotificationSettings& settings) {
    const bool optedIn = settings.pushNotificationsConsent.value_or(false);
    // Without consent the preferred time has no meaning, and the text "null" is sent in its place.
    // Unanswered consent is treated as a refusal.
    SendProperty(Notification_Preference, optedIn ? NameOf(settings.notificationPreference) : "null");
    // The check reads the consent from UserData's preferences, not from `settings`, so the
    // preferences must hold the new answer before this method is called.
    CheckCriticalEvents();
}

void NV_AnalyticsManager::OnRemoveAdsPurchased(bool adsEnabled) {
    SendProperty(Ads_Enabled, Common::BoolToStr(adsEnabled));
}

void NV_AnalyticsManager::OnIDFAConsentResult(bool consented) {
    SendProperty(Onboarding_IDFA_Authorized, Common::BoolToStr(consented));
}

}  // namespace Norvik::inline Analytics
