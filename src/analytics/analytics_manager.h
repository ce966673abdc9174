/*
 * Takes reports from the whole game and turns them into two outputs: events, looked up in the
 * tables of `data` and triggered with their parameters, and user properties, which pass through
 * SendProperty to `controller`. Triggered events also leave state behind: CheckCriticalEvents asks
 * them whether they have already happened, and derives combined conversions from the answers. A
 * report that such a conversion depends on must therefore trigger its own event first and run the
 * check afterwards.
 */
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/engagement_config.h"
#include "analytics/events/analytics_data.h"
#include "analytics/events/persona.h"
#include "foundation/services/base_service.h"

namespace Norvik {

// Declared without its values to keep the defining headers out of this one. The underlying type is
// int here, so the full definitions must not choose another.
enum class HYQ_Engagement;
enum class HYQ_Lifecycle;
class CustomizationCategory;
struct PushNotificationSettings;

inline namespace Notifications {
struct NotificationData;
}

inline namespace Analytics {

class NV_AnalyticsController;

/// The one entry of analytics. Anybody may report at any time: until the service is ready, events are queued and user
/// properties wait. No report fails for a service's sake.
class NV_AnalyticsManager final : public BaseService<NV_AnalyticsManager> {
public:
    // Each step is matched to a custom event by a switch in the reports code. A step added here
    // without a case there triggers no event and only refreshes the preferred-mode properties.
    enum class NV_Analytics_GameFlow {
        GAME_START,
        GAME_RESUME,
        ROUND_START,
        ROUND_END,
        GAME_ABORT,
        GAME_END,
        GAME_PAUSE,
    };

    static constexpr auto ANALYTICS_COLLECTION = "analytics";
    static constexpr auto SUFFIX_DOCUMENT = "event_with_suffix";
    static constexpr auto SCREENVIEW_BLACKLIST_DOCUMENT = "screenview_blacklist";
    static constexpr auto SERVICE_DOCUMENT = "active_services";

    NV_AnalyticsManager();
    // Defined out of line because NV_AnalyticsController is only forward declared here, and
    // unique_ptr needs the complete type to delete it.
    ~NV_AnalyticsManager() override;

    void SetGdprConsent(bool consent);
    /// Keeps a triggered event until the service starts.
    void CacheEvent(IAnalyticsEvent& event, AnalyticsEventData eventData);

    // Play, screens and options

    void OnGameFlow(NV_Analytics_GameFlow step, std::string_view mode, int aiLevel, std::optional<int> winRatio = {},
                    std::optional<int> gameID = {}, std::optional<int> roundId = {}, std::optional<int> score = {});
    /// `count` includes this view.
    void OnScreenViewed(std::string_view origin, std::string_view screenName, int count, TimeSpan loadDuration = {});
    /// `droppedAt` is empty for a tutorial that was followed to its end.
    void OnTutorialCompleted(std::string_view tutorial, std::string_view droppedAt = {});
    void InviteSent(std::string_view origin);
    void OnMusicChanged(const CustomizationCategory& option);
    void OnBackgroundChanged(const CustomizationCategory& option);
    void OnCustomPiecesChanged(const CustomizationCategory& option);
    void OnNotificationsSettingsChanged(const PushNotificationSettings& settings);
    // `adsEnabled` is the state of the ads, not of the purchase: a player who has just bought the
    // removal is reported with false.
    void OnRemoveAdsPurchased(bool adsEnabled);
    void OnboardingComplete();

    // Ads, purchases and power-ups

    void OnAdClicked(NV_Analytics_Ad_Type ad, int clickCount, std::optional<std::string_view> placement = {});
    void OnAdViewed(NV_Analytics_Ad_Type ad, int impressionCount, std::optional<std::string_view> placement = {});
    void OnRewardedVideoRequested(std::string_view contentType, std::string_view content, int gemValue);
    void OnAppCrossPromoView(std::string_view appName);
    void OnFeatureCrossPromoView(std::string_view featureName);
    void OnAppCrossPromoClicked(std::string_view appName);
    void OnPurchaseValidated(std::string_view currency, std::string_view revenue, std::string_view contentID,
                             std::string_view contentType, int quantity);
    void OnCheatUsed(std::string_view cheatName, int gemValue);
    void OnCustomizationChanged(std::string_view category, std::string_view variant, int gemValue);

    // Consent, notifications, rating and start-up

    /// `policy` is the name of the consent policy.
    void OnConsentOptIn(bool consent, std::string_view policy);
    /// Does nothing for null.
    void OnAppOpenendThroughNotification(const NotificationData* notificationData);
    void OnRateOurAppSubmited(int rateValue, int maxRate, std::optional<std::string_view> content = {});
    void OnIDFAConsentResult(bool consented);
    void OnNorvikInitialized(TimeSpan duration);

    // Segments and conversions

    void OnHYQLifecycleChanged(HYQ_Lifecycle lifecycle);
    void OnHYQEngagementChanged(HYQ_Engagement engagement);
    void OnPersonnaConversion(NV_Analytics_Persona persona);
    void OnPersonnaChanged(std::span<const NV_Analytics_Persona> personas, NV_Analytics_Persona maxPersona);
    /// The first two are day numbers.
    void OnAppOpened(int firstAppOpenedTimeStamp, int currentDayTimestamp, std::optional<DateTime> lastDayAppOpenedFull,
                     bool isFirstOpenDaily);

    // Holds the event tables. Reports change these entries in place, and the conversion checks
    // read them back.
    AnalyticsData data;
    // The member has the same name as its type, so the type must be written with its namespace.
    Analytics::EngagementConfig EngagementConfig;
    /// The screens whose views are not sent.
    std::vector<std::string> ScreenViewBlacklist;
    // Const, so the controller made at construction stays the same one for the manager's whole
    // life.
    const std::unique_ptr<NV_AnalyticsController> controller;

private:
    struct CachedEvent {
        // Does not own the event. The event must stay alive at the same address for as long as its
        // entry is queued.
        IAnalyticsEvent* event;
        AnalyticsEventData data;
    };

    Task<> InitializeRequirements() override;
    void CreateEvents();
    void SendCachedEvents();
    void LoadEngagementConfig();

    void OnFirestoreReady();
    // The strings are taken by value so that they can live on in a coroutine's frame after the
    // caller's arguments are gone. The optional keeps "no list" apart from an empty list.
    Task<std::optional<std::vector<std::string>>> ReadRoutingList(std::string document, std::string field);
    Task<> UpdateEventsWithSuffix();
    Task<> UpdateScreenViewsBlacklist();
    Task<> UpdateActiveServices();

    void SendProperty(NV_Analytics_Property property, std::string value);
    void SendDefaultProperties();
    void SendUntouchedChoices();
    void SendUniqueIds();
    void SendInstallVersion(std::string appInstallVersion);
    void SendLastOpenDate(std::optional<DateTime> date);
    void SendABTestGroup();
    void SendDevMode();

    // Returns the stored entry itself, not a copy, so a Trigger through it is what a later
    // AlreadyTriggered on the same event sees.
    AnalyticsEventCore& Custom(NV_Analytics_Custom_Event event) { return data.CustomEvents.at(event); }
    void SendAdEvent(NV_Analytics_Ad_Event event, NV_Analytics_Ad_Type adType, int count,
                     std::optional<std::string_view> placement);
    void SendRateEvent(int rateValue, int maxRate, std::optional<std::string_view> content);

    // `daysSinceInstall` is a difference of day numbers, with 0 for the day of the first opening.
    void HandleRetention(int daysSinceInstall, bool dailyFirstOpen);
    void CheckPersonas();
    void CheckCriticalEvents();
    // Every condition must hold. An empty list counts as fulfilled.
    void TriggerCriticalEvent(NV_Analytics_Conversion_UA_Event event, std::initializer_list<bool> conditions);

    std::deque<CachedEvent> CachedEvents;
};

}  // namespace Analytics
}  // namespace Norvik
