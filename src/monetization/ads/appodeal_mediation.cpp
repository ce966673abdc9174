/*
 * Drives the ad network: sets it up, translates ad types into its bit masks and reports requests
 * and shows to the callbacks of the mediation interface. A full-screen show becomes a task that
 * asks the network to show and then waits until a listener callback marks it closed or failed.
 * Banners and MRECs are handed over without any waiting.
 */
#include "monetization/ads/appodeal_mediation.h"

#include "analytics/attribution/appsflyer_controller.h"
#include "engagement/consent/consent_controller.h"
#include "foundation/settings/project_settings.h"
#include "foundation/utilities/norvik_utilities.h"
#include "monetization/ads/appodeal_config.h"
#include "platform/host/device.h"
#include "platform/scene/screen.h"
#include "player/user_data.h"

namespace Norvik::inline Ads {
namespace {

namespace AdMask = Backend::AdMask;

constexpr int AllFormats = AdMask::Interstitial | AdMask::BannerBottom | AdMask::RewardedVideo | AdMask::Mrec;

int MaskOf(AdType adType) {
    switch (adType) {
        case AdType::Banner: return AdMask::BannerBottom;
        case AdType::Interstitial: return AdMask::Interstitial;
        case AdType::RewardedVideo: return AdMask::RewardedVideo;
        case AdType::Mrec: return AdMask::Mrec;
    }
    return 0;
}

}  // namespace

void NV_AppodealMediation::Initialize(bool displayAds, bool smartBanners, std::function<void()> adScreenDisplay) {
    if (Device::IsDebugBuild()) network.SetDebugLogging(true);
    network.SetSmartBanners(smartBanners);
    network.MuteVideosIfCallsMuted(true);
    network.SetExtraData("appsflyer_id", NV_AppsflyerController::AppsFlyerId());
    network.SetUserId(UserData::uniqueId().HYQID);
    network.DisableLocationPermissionCheck();
    network.Initialize(NV_ProjectSettings::appodealConfig().AppID(), displayAds ? AllFormats : AdMask::RewardedVideo,
                       NV_ConsentController::instance().HaveConsent());

    // These listeners belong to the formats that are initialized only with `displayAds`; the
    // rewarded one is set in both cases.
    if (displayAds) {
        network.SetBannerCallbacks(this);
        network.SetInterstitialCallbacks(this);
        network.SetMrecCallbacks(this);
    }
    network.SetRewardedVideoCallbacks(this);
    AdScreenDisplay = std::move(adScreenDisplay);
}

// A type whose earlier task still runs is refused before the network is asked. The two full-screen
// types do not block each other here.
bool NV_AppodealMediation::CanShow(AdType adType, const std::string& placement) const {
    if (adType == AdType::Interstitial && interstitial.awaited.IsRunning()) return false;
    if (adType == AdType::RewardedVideo && rewardedVideo.awaited.IsRunning()) return false;
    return IsDefined(adType) && network.CanShow(MaskOf(adType), placement);
}

void NV_AppodealMediation::ShowBanner(const std::string& placement) {
    Report(OnAdRequested, AdType::Banner, placement);
    network.Show(AdMask::BannerBottom, placement);
}

void NV_AppodealMediation::ShowMrec(int yPosition, const std::string& placement) {
    Report(OnAdRequested, AdType::Mrec, placement);
    // The network gets the position less the height outside the safe area: with a screen of 2400,
    // a safe area of 2300 and a `yPosition` of 500, it gets 400.
    const auto unsafeHeight = static_cast<int>(std::lrint(Screen::Height() - Screen::SafeArea().Height()));
    network.ShowMrecView(yPosition - unsafeHeight, Backend::IAdNetwork::HorizontalCenter, placement);
}

Task<> NV_AppodealMediation::TryShowInterstitial(std::string placement, std::function<void()> onClosed) {
    // If `CanShow` refuses, this completed task stays in place, so `onClosed` still runs and the
    // call ends without an error. The placement is used for the report only.
    Task<> show = Completed();
    if (CanShow(AdType::Interstitial, {})) {
        Report(OnAdRequested, AdType::Interstitial, placement);
        show = interstitial.awaited = ShowUntilClosed(AdType::Interstitial, {}, "RequestInterstitial: failed to show");
    }
    // Waits for the end without taking the result, so that `onClosed` also runs after a failed
    // show; `Result` then passes the failure on to the caller.
    co_await show.Ended();
    if (onClosed) onClosed();
    show.Result();
}

Task<bool> NV_AppodealMediation::ShowRewardedVideo(std::string placement) {
    if (!CanShow(AdType::RewardedVideo, placement)) co_return false;

    // Cleared before each show, or the result of an earlier video could count for this one. A
    // failed show leaves through the exception and returns no answer.
    rewardedVideoFinished = false;
    Report(OnAdRequested, AdType::RewardedVideo);
    rewardedVideo.awaited = ShowUntilClosed(AdType::RewardedVideo, placement, "RequestRewardedVideo: failed to show");
    co_await rewardedVideo.awaited;
    co_return rewardedVideoFinished.load();
}

Task<> NV_AppodealMediation::ShowUntilClosed(AdType adType, std::string placement, std::string failure) {
    Show& show = ShowOf(adType);
    // Both flags are cleared before the network is asked. Clearing them afterwards could erase a
    // callback that came at once, and the wait would not end.
    show.closed = false;
    show.failed = false;
    network.Show(MaskOf(adType), std::move(placement));
    co_await Until([&] { return show.closed || show.failed; });
    if (show.failed) throw std::runtime_error(failure);
}

void NV_AppodealMediation::onRewardedVideoClosed(bool finished) {
    // In this order, since the waiting task reads the result as soon as it sees the close.
    rewardedVideoFinished = finished;
    rewardedVideo.closed = true;
}

void NV_AppodealMediation::SetCustomFilter(const std::string& attrName, const std::string& objStr) {
    network.SetCustomFilter(attrName, objStr);
}

void NV_AppodealMediation::Report(const AdCallback& callback, AdType adType, std::optional<std::string> placement) {
    if (callback) callback(adType, std::move(placement));
}

// The display callback is moved to the main thread, whereas `OnAdShown` runs on whichever thread
// the network called from.
void NV_AppodealMediation::ReportFullScreen(AdType adType) const {
    if (AdScreenDisplay) NorvikUtilities::ExecuteOnMainThread(AdScreenDisplay);
    Report(OnAdShown, adType);
}

}  // namespace Norvik::inline Ads
