#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace Backend {

/// The formats, as the library numbers them. Several are joined with `|`.
namespace AdMask {
inline constexpr int Interstitial = 3;
inline constexpr int BannerBottom = 8;
inline constexpr int RewardedVideo = 128;
inline constexpr int Mrec = 512;
}  // namespace AdMask

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;

    virtual void onInterstitialLoaded(bool precache) = 0;
    virtual void onInterstitialFailedToLoad() {}
    virtual void onInterstitialShowFailed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() {}
};

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;

    virtual void onBannerLoaded(int height, bool precache) = 0;
    virtual void onBannerFailedToLoad() {}
    virtual void onBannerShown() = 0;
    virtual void onBannerClicked() = 0;
    virtual void onBannerExpired() {}
};

class IMrecAdListener {
public:
    virtual ~IMrecAdListener() = default;

    virtual void onMrecLoaded(bool precache) = 0;
    virtual void onMrecFailedToLoad() {}
    virtual void onMrecShown() = 0;
    virtual void onMrecClicked() = 0;
    virtual void onMrecExpired() {}
};

class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;

    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() {}
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, std::string_view name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() {}
    virtual void onRewardedVideoClicked() = 0;
};

/// The ad-mediation library. It keeps one ad of each initialized format loaded. Listeners are never called from inside
/// a call, and may be called on any thread.
class IAdNetwork {
public:
    /// For `ShowMrecView`.
    static constexpr int HorizontalCenter = -2;

    virtual ~IAdNetwork() = default;

    virtual void SetDebugLogging(bool debug) = 0;
    virtual void SetSmartBanners(bool smart) = 0;
    virtual void MuteVideosIfCallsMuted(bool mute) = 0;
    virtual void DisableLocationPermissionCheck() = 0;
    virtual void SetExtraData(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomFilter(std::string_view name, std::string_view value) = 0;

    virtual void Initialize(std::string_view appKey, int masks, bool consent) = 0;
    virtual void UpdateConsent(bool consent) = 0;

    virtual void SetInterstitialCallbacks(Ref<IInterstitialAdListener> listener) = 0;
    virtual void SetBannerCallbacks(Ref<IBannerAdListener> listener) = 0;
    virtual void SetMrecCallbacks(Ref<IMrecAdListener> listener) = 0;
    virtual void SetRewardedVideoCallbacks(Ref<IRewardedVideoAdListener> listener) = 0;

    virtual bool CanShow(int mask, std::string_view placement = {}) const = 0;
    /// A banner appears once one is loaded. A full-screen show always ends in "closed" or "show failed".
    virtual void Show(int mask, std::string placement = {}) = 0;
    virtual void Hide(int mask) = 0;
    /// In pixels from the top left corner of the safe area.
    virtual void ShowMrecView(int y, int x, std::string placement) = 0;
    virtual void HideMrecView() = 0;
};

}  // namespace Backend
