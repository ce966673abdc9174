#pragma once

#include <map>
#include <memory>
#include <optional>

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

    NV_BannerState bannerState;
    NV_MrecState mrecState;

private:
    Task<> InitializeRequirements() override;

    std::unique_ptr<IMediation> mediation;
};

}  // namespace Norvik::inline Ads
