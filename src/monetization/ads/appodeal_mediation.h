/*
 * Adapts the ad network to `IMediation` by acting as its listener for all four formats. Loaded,
 * shown and clicked events go on to the interface's callbacks, while the close or failure of a
 * full-screen ad only sets a flag. The task that started the show polls those flags and turns them
 * into its result. `Initialize` has to run first, since it registers the listeners.
 */
#pragma once

#include <atomic>

#include "backend/local/ad_network.h"
#include "monetization/ads/mediation.h"

namespace Norvik::inline Ads {

/// The mediation over the ad library. It refuses a second full-screen ad of a type while one is awaited, so one video
/// never pays twice.
class NV_AppodealMediation final : public IMediation,
                                   public Owner,
                                   public Backend::IInterstitialAdListener,
                                   public Backend::IBannerAdListener,
                                   public Backend::IMrecAdListener,
                                   public Backend::IRewardedVideoAdListener {
public:
    // Only a reference is kept, so the network must outlive this object.
    explicit NV_AppodealMediation(Backend::IAdNetwork& network) : network(network) {}

    void Initialize(bool displayAds, bool smartBanners, std::function<void()> adScreenDisplay) override;
    bool CanShow(AdType adType, const std::string& placement) const override;

    void ShowBanner(const std::string& placement) override;
    void HideBanner() override { network.Hide(Backend::AdMask::BannerBottom); }
    void ShowMrec(int yPosition, const std::string& placement) override;
    void HideMrec() override { network.HideMrecView(); }
    /// Runs `onClosed` however it ends.
    Task<> TryShowInterstitial(std::string placement, std::function<void()> onClosed) override;
    Task<bool> ShowRewardedVideo(std::string placement) override;

    void SetCustomFilter(const std::string& attrName, const std::string& objStr) override;
    void UpdateConsent(bool consent) override { network.UpdateConsent(consent); }

    void onInterstitialLoaded(bool) override { Report(OnAdReceived, AdType::Interstitial); }
    // Only marks the failure; the exception is thrown by the waiting task in `ShowUntilClosed`,
    // not on the library's thread.
    void onInterstitialShowFailed() override { interstitial.failed = true; }
    void onInterstitialShown() override { ReportFullScreen(AdType::Interstitial); }
    void onInterstitialClosed() override { interstitial.closed = true; }
    void onInterstitialClicked() override { Report(OnAdClicked, AdType::Interstitial); }

    void onBannerLoaded(int, bool) override { Report(OnAdReceived, AdType::Banner); }
    void onBannerShown() override { Report(OnAdShown, AdType::Banner); }
    void onBannerClicked() override { Report(OnAdClicked, AdType::Banner); }

    void onMrecLoaded(bool) override { Report(OnAdReceived, AdType::Mrec); }
    void onMrecShown() override { Report(OnAdShown, AdType::Mrec); }
    void onMrecClicked() override { Report(OnAdClicked, AdType::Mrec); }

    void onRewardedVideoLoaded(bool) override { Report(OnAdReceived, AdType::RewardedVideo); }
    void onRewardedVideoShowFailed() override { rewardedVideo.failed = true; }
    void onRewardedVideoShown() override { ReportFullScreen(AdType::RewardedVideo); }
    // Watching to the end already counts as a close, so the waiting task can resume with true
    // before the close event itself arrives.
    void onRewardedVideoFinished(double, std::string_view) override { onRewardedVideoClosed(true); }
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoClicked() override { Report(OnAdClicked, AdType::RewardedVideo); }

private:
    /// A full-screen ad's show: ended on the library's thread, and awaited on the main one.
    struct Show {
        // The latest show of this type. `CanShow` asks whether it is still running, so each new
        // show has to be stored here.
        Task<> awaited;
        // Atomic because one thread sets the flags while another polls them. If both are set,
        // `ShowUntilClosed` treats the show as failed.
        std::atomic<bool> closed;
        std::atomic<bool> failed;
    };

    static void Report(const AdCallback& callback, AdType adType, std::optional<std::string> placement = {});
    void ReportFullScreen(AdType adType) const;
    // Any type but `Interstitial` gives the rewarded video's record, so pass only the two
    // full-screen types.
    Show& ShowOf(AdType adType) { return adType == AdType::Interstitial ? interstitial : rewardedVideo; }
    Task<> ShowUntilClosed(AdType adType, std::string placement, std::string failure);

    Backend::IAdNetwork& network;
    // Stays empty until `Initialize`, and may be empty after it; `ReportFullScreen` checks before
    // use.
    std::function<void()> AdScreenDisplay;
    Show interstitial;
    Show rewardedVideo;
    // Written before `rewardedVideo.closed` and read after the wait, which is how the result is in
    // place when the task resumes.
    std::atomic<bool> rewardedVideoFinished;
};

}  // namespace Norvik::inline Ads
