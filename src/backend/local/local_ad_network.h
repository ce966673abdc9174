#pragma once

#include <map>

#include "backend/local/ad_network.h"
#include "backend/local/stand_in.h"

inline namespace Platform {
class Object;
}

namespace Backend {

/// Shows test ads. While its service is down or answers garbage there are none; while it is failing, full-screen ads
/// load but fail to show, and the others do not load.
///
/// Journal kinds: "init", "consent", "filter" (named by the filter), and "impression" and "click" (named by the
/// format). The player's ids and filters are passed on only with consent.
class LocalAdNetwork final : public IAdNetwork, public StandIn {
public:
    static constexpr double VideoSeconds = 5;
    /// A loaded ad that is not shown for this long is replaced.
    static constexpr double ShelfLifeSeconds = 3600;

    LocalAdNetwork(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Ads, faults, embedded) {}

    void SetDebugLogging(bool debug) override { settings["debug"] = debug; }
    void SetSmartBanners(bool smart) override { settings["smartBanners"] = smart; }
    void MuteVideosIfCallsMuted(bool mute) override { settings["muteVideosIfCallsMuted"] = mute; }
    void DisableLocationPermissionCheck() override { settings["locationCheck"] = false; }
    void SetExtraData(std::string_view name, std::string_view value) override { identity[std::string(name)] = value; }
    void SetUserId(std::string_view id) override { SetExtraData("userId", id); }
    void SetCustomFilter(std::string_view name, std::string_view value) override;

    void Initialize(std::string_view appKey, int masks, bool consent) override;
    void UpdateConsent(bool consent) override;

    void SetInterstitialCallbacks(Ref<IInterstitialAdListener> listener) override { interstitialListener = listener; }
    void SetBannerCallbacks(Ref<IBannerAdListener> listener) override { bannerListener = listener; }
    void SetMrecCallbacks(Ref<IMrecAdListener> listener) override { mrecListener = listener; }
    void SetRewardedVideoCallbacks(Ref<IRewardedVideoAdListener> listener) override { videoListener = listener; }

    bool CanShow(int mask, std::string_view placement) const override;
    void Show(int mask, std::string placement) override;
    void Hide(int mask) override;
    void ShowMrecView(int y, int x, std::string placement) override;
    void HideMrecView() override { Hide(AdMask::Mrec); }

private:
    enum class Notice { Loaded, FailedToLoad, Expired, Shown, Clicked, ShowFailed };

    struct Slot {
        bool loaded = false;
        Task<> loading;
        Task<> showing;
        Ref<Object> view;
    };

    bool Serves(int mask) const;
    Task<> KeepLoaded(int mask);
    void Reload(int mask);

    Task<> ShowInline(int mask, std::string placement, std::function<Object&(std::function<void()> onClick)> spawn);
    Task<> ShowFullScreen(int mask, std::string placement);
    std::function<void()> ClickHandler(int mask);
    void CountImpression(int mask, const std::string& placement);

    void Notify(int mask, Notice notice) const;
    void NotifyClosed(int mask, bool watchedToTheEnd) const;

    std::map<int, Slot> slots;  // by mask
    std::map<std::string, bool> settings;
    std::map<std::string, std::string> identity;
    bool hasConsent = false;
    bool screenTaken = false;

    Ref<IInterstitialAdListener> interstitialListener;
    Ref<IBannerAdListener> bannerListener;
    Ref<IMrecAdListener> mrecListener;
    Ref<IRewardedVideoAdListener> videoListener;
};

}  // namespace Backend
