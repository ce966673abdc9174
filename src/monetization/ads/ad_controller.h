#pragma once

#include <map>
#include <memory>
#include <optional>

#include "analytics/conditions/condition.h"
#include "foundation/files/json_object_local_file.h"
#include "foundation/services/base_service.h"
#include "foundation/states/game_scene.h"
#include "monetization/ads/ad_metrics.h"
#include "monetization/ads/ad_probabilities.h"
#include "monetization/ads/ad_state.h"

namespace Norvik::inline Ads {

class IMediation;
class NV_LocalBanner;
class NV_LocalMREC;

/// The service from which every ad is requested, by placement. It decides whether the ad may be shown, and whether the
/// mediation, a cross-promotion or a placeholder fills its slot. Until it has started, every request is refused.
class NV_AdController final : public BaseService<NV_AdController> {
public:
    struct AdTypeEnableDelay {
        AdType adType{};
        NV_Condition condition;
    };

    /// Every that many impressions of the type, one is reported to analytics; with 0, none is.
    struct AdTypeEventImpressionCount {
        AdType adType{};
        int impressionCount = 0;
    };

    /// How many days of metrics are kept besides today's.
    static constexpr int HistoryCount = 30;

    NV_AdController();
    ~NV_AdController() override;

    /// A full-screen ad has come on screen, and has left it.
    static inline Static<Event<>> OnShowingAd;
    static inline Static<Event<>> OnShowingAdFinished;
    static inline Static<Event<bool>> RemoveAdsChange;
    /// Shows or hides the overlay in the banner area.
    static inline Static<Event<bool>> OnToggleActiveAds;

    /// `onClosed` runs exactly once: when the ad has closed, or at once if none is shown. An ad that fails to show is
    /// logged and fails the task, which nobody needs to await.
    Task<> RequestInterstitial(InterstitialPlacement placement, std::function<void()> onClosed = {});
    /// Whether it was watched to the end. Throws if it fails to show. Open to players who have removed ads, too.
    Task<bool> RequestRewardedVideo(std::string contentType, std::string content, int gemValue, std::string placement);

    void RequestBottomBanner();
    void HideBottomBanner();
    /// `yPosition` is the ad's top edge, in pixels from the top of the screen.
    void RequestMrec(int yPosition, MrecPlacement placement, Ref<Object> requester);
    void HideMrec();

    static bool RemoveAdsPurchased();
    /// It can be taken back in debug mode only.
    static void SetRemoveAdsPurchased(bool value);
    static bool AdsEnabled() { return !RemoveAdsPurchased(); }

    bool smartBanners();
    /// The current scene's placeholders; may be empty.
    static Ref<NV_LocalBanner> localBanner();
    static Ref<NV_LocalMREC> localMrec();

    void SetSegmentFilters(const std::map<std::string, std::string>& filters);
    void SetGdprConsent(bool consent);

    /// The sum over today and that many days before it.
    int GetMetricValueSinceXDays(NV_Analytics_Ad_Type type, AdMetricType metric, int noOfDays) const;

    void OnApplicationQuit() override;

    NV_BannerState bannerState;
    NV_MrecState mrecState;

private:
    Task<> InitializeRequirements() override;
    void StartMediation();
    void SetNorvikSegmentFilters();
    void SetCustomFilter(const std::string& name, const std::string& value);
    void OnFetchActivated();
    void ReadAdProbabilities();

    NV_AdProbabilities adProbabilities() const;
    bool IsAdEnableConditionValid(AdType adType) const;
    Task<> ShowInterstitial(InterstitialPlacement placement, std::function<void()> onClosed);
    bool MayShowInterstitial(InterstitialPlacement placement) const;

    // The banner and MREC slots
    bool MayFillSlot(AdType adType, int chance) const;
    void ShowBannerAd();
    void ShowMrecAd();
    void OnSlotAdShown(AdType adType);
    void OnSceneChanged(GameScene previous, GameScene next);
    void OnRemoveAdsChanged();

    // Metrics
    void OnMediationReport(AdMetricType metric, AdType adType, const std::optional<std::string>& placement);
    bool ShouldSendAdImpressionEvent(AdType adType, int impressions) const;
    void LoadHistory();
    void UpdateMetricsHistory(NV_Analytics_Ad_Type type, AdMetricType metric);
    void ClearOlderHistory();
    void TrySaveMetricsHistory();

    std::unique_ptr<IMediation> mediation;
    std::map<std::string, NV_AdProbabilities> adProbabilitiesDictionary;  // by lifecycle segment
    std::map<AdType, NV_Condition> AdsEnableDelays;
    std::map<AdType, int> AdEventImpressionCount;
    std::optional<bool> _smartBanners;
    bool firstTimeInMainMenu = true;

    JsonObjectLocalFile<std::vector<NV_AdMetricsHistory>> adMetricsHistoryFile{"AdMetrics", true};
    std::vector<NV_AdMetricsHistory> adMetricsHistory;  // oldest first
    DateTime lastMetricHistoryFileSave;
    const TimeSpan metricHistoryUpdateThreshold = TimeSpan::FromMinutes(1);
};

}  // namespace Norvik::inline Ads
