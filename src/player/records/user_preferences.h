#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/utilities/semantic_version.h"
#include "platform/core/event.h"
#include "platform/core/static.h"
#include "platform/host/device.h"
#include "player/records/local_record.h"
#include "player/records/push_notification_settings.h"
#include "player/records/rate_our_app_settings.h"
#include "player/statistics/item_with_history.h"

namespace Norvik {

/// The versions that the player has run, the names they go by, and their choices about notifications, ads and rating.
class UserPreferences final : public LocalRecord<UserPreferences> {
public:
    /// The first framework version whose installs get the conditional remote-config values.
    static constexpr std::string_view ConditionalSDKVersion = "1.6.0";

    static inline Static<Event<>> OnNotificationsSettingsChanged;

    using LocalRecord::LocalRecord;

    /// Makes the version fields describe this run.
    void Initialize(bool newInstall);
    void OnLoad() override;

    bool IsConditionalOverrideApplied() const;

    /// Takes the name or the number of a `NotificationPreference`.
    void ChangeNotificationPreference(std::string_view text);
    void ToggleNotificationsOptIn(bool optIn);
    void RemoveAdsPurchased();

    /// False once the player has rated. False too in the first run after an update, which restarts the count of days.
    bool ShouldAskToRate(std::span<const int> intervals);
    bool ShouldTriggerRateOurAppPopup(std::span<const int> intervals);
    void SaveFeedbackBadReview(std::span<const std::string> reasons);

    /// Counts one sample of how the device is connected.
    void CheckNetworkStatus();

    SemanticVersion LastAppVersionSemantic;
    SemanticVersion LastSDKVersionSemantic;
    SemanticVersion SDKInstallVersionSemantic;
    SemanticVersion SDKVersionSemantic;
    SemanticVersion AppVersionSemantic;
    std::string AppInstallVersion;
    SemanticVersion AppInstallVersionSemantic;
    std::optional<NetworkReachability> lastNetworkReachability;
    std::string displayNameV2 = "You";
    std::string playfabPlayerId;
    ItemWithHistory<NetworkReachability> networkReachabilityHistory;
    PushNotificationSettings notificationSettings;
    bool removeAds = false;
    RateOurAppSettings rateOurAppSettings;

private:
    void AnnounceNotificationSettings() const;
};

void to_json(Json& json, const UserPreferences& preferences);
void from_json(const Json& json, UserPreferences& preferences);

}  // namespace Norvik
