#include "player/records/user_preferences.h"

#include "analytics/analytics_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/versioning_controller.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "player/statistics/day_number.h"

namespace Norvik {
namespace {

std::optional<NotificationPreference> ParsePreference(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) return ParseEnum<NotificationPreference>(Trim(text));
    const auto preference = static_cast<NotificationPreference>(*number);
    return IsDefined(preference) ? std::optional(preference) : std::nullopt;
}

/// Early releases stored a version as one number, under the name without "Semantic".
void ReadVersion(const Json& json, const std::string& name, SemanticVersion& version) {
    if (ReadField(json, name + "Semantic", version)) return;
    version = SemanticVersion::ConvertLegacyIntegerVersion(FieldOr(json, name, 0));
}

}  // namespace

void UserPreferences::Initialize(bool newInstall) {
    const SemanticVersion app = NV_VersioningController::AppVersion();
    const SemanticVersion sdk = NV_VersioningController::SDKVersion();
    if (newInstall) {
        AppInstallVersion = NV_VersioningController::GetAppVersion();
        AppInstallVersionSemantic = AppVersionSemantic = app;
        SDKInstallVersionSemantic = SDKVersionSemantic = sdk;
    }
    LastAppVersionSemantic = std::exchange(AppVersionSemantic, app);
    LastSDKVersionSemantic = std::exchange(SDKVersionSemantic, sdk);
    Save();

    auto& preference = notificationSettings.notificationPreference;
    if (preference == NotificationPreference::Undefined) preference = PushNotificationSettings::defaultPreference;
}

void UserPreferences::OnLoad() {
    if (!networkReachabilityHistory.IsSetUp()) {
        networkReachabilityHistory = {HistoryDays, ValuesOf<NetworkReachability>()};
    }
}

bool UserPreferences::IsConditionalOverrideApplied() const {
    return SDKInstallVersionSemantic >= ConditionalSDKVersion;
}

void UserPreferences::ChangeNotificationPreference(std::string_view text) {
    const auto preference = ParsePreference(text);
    if (!preference) {
        Debug::LogWarning(Concat("Trying to parse NotificationPreference: ", text, ", value doesnt exist in enum"));
        return;
    }
    notificationSettings.notificationPreference = *preference;
    Save();
    AnnounceNotificationSettings();
}

void UserPreferences::ToggleNotificationsOptIn(bool optIn) {
    if (std::exchange(notificationSettings.pushNotificationsConsent, optIn) != optIn) Save();
    AnnounceNotificationSettings();
}

void UserPreferences::AnnounceNotificationSettings() const {
    NV_AnalyticsManager::instance().OnNotificationsSettingsChanged(notificationSettings);
    OnNotificationsSettingsChanged->Raise();
}

void UserPreferences::RemoveAdsPurchased() {
    removeAds = true;
    Save();
    NV_AnalyticsManager::instance().OnRemoveAdsPurchased(!removeAds);
}

bool UserPreferences::ShouldAskToRate(std::span<const int> intervals) {
    if (rateOurAppSettings.requestMade) return false;
    if (LastAppVersionSemantic == AppVersionSemantic && LastSDKVersionSemantic == SDKVersionSemantic) return true;
    rateOurAppSettings.lastRequestTimestamp = TodayNumber();
    rateOurAppSettings.SetInterval(intervals);
    Save();
    return false;
}

bool UserPreferences::ShouldTriggerRateOurAppPopup(std::span<const int> intervals) {
    return rateOurAppSettings.ShouldTrigger(intervals);
}

void UserPreferences::SaveFeedbackBadReview(std::span<const std::string> reasons) {
    rateOurAppSettings.SetFeedbackBadReview(reasons);
    Save();
}

void UserPreferences::CheckNetworkStatus() {
    const NetworkReachability reachability = Device::Reachability();
    networkReachabilityHistory.UpdateValue(reachability, 1);
    lastNetworkReachability = reachability;
    Save();
}

void to_json(Json& json, const UserPreferences& preferences) {
    json = {{"LastAppVersionSemantic", preferences.LastAppVersionSemantic},
            {"LastSDKVersionSemantic", preferences.LastSDKVersionSemantic},
            {"SDKInstallVersionSemantic", preferences.SDKInstallVersionSemantic},
            {"SDKVersionSemantic", preferences.SDKVersionSemantic},
            {"AppVersionSemantic", preferences.AppVersionSemantic},
            {"AppInstallVersion", preferences.AppInstallVersion},
            {"AppInstallVersionSemantic", preferences.AppInstallVersionSemantic},
            {"lastNetworkReachability", preferences.lastNetworkReachability},
            {"displayNameV2", preferences.displayNameV2},
            {"playfabPlayerId", preferences.playfabPlayerId},
            {"networkReachabilityHistory", preferences.networkReachabilityHistory},
            {"notificationSettings", preferences.notificationSettings},
            {"removeAds", preferences.removeAds},
            {"rateOurAppSettings", preferences.rateOurAppSettings}};
}

void from_json(const Json& json, UserPreferences& preferences) {
    ReadVersion(json, "LastAppVersion", preferences.LastAppVersionSemantic);
    ReadVersion(json, "LastSDKVersion", preferences.LastSDKVersionSemantic);
    ReadVersion(json, "SDKInstallVersion", preferences.SDKInstallVersionSemantic);
    ReadVersion(json, "SDKVersion", preferences.SDKVersionSemantic);
    ReadVersion(json, "AppVersion", preferences.AppVersionSemantic);
    ReadField(json, "AppInstallVersion", preferences.AppInstallVersion);
    if (!ReadField(json, "AppInstallVersionSemantic", preferences.AppInstallVersionSemantic)) {
        preferences.AppInstallVersionSemantic = SemanticVersion(preferences.AppInstallVersion);
    }
    ReadField(json, "lastNetworkReachability", preferences.lastNetworkReachability);
    ReadField(json, "displayNameV2", preferences.displayNameV2);
    ReadField(json, "playfabPlayerId", preferences.playfabPlayerId);
    ReadField(json, "networkReachabilityHistory", preferences.networkReachabilityHistory);
    ReadField(json, "notificationSettings", preferences.notificationSettings);
    ReadField(json, "removeAds", preferences.removeAds);
    ReadField(json, "rateOurAppSettings", preferences.rateOurAppSettings);
}

}  // namespace Norvik
