#include "backend/local/local_ad_network.h"

#include "backend/local/test_ads.h"
#include "platform/core/json.h"
#include "platform/scene/object.h"

namespace Backend {
namespace {

constexpr std::array Formats{AdMask::Interstitial, AdMask::BannerBottom, AdMask::RewardedVideo, AdMask::Mrec};

bool IsFullScreen(int mask) {
    return mask == AdMask::Interstitial || mask == AdMask::RewardedVideo;
}

std::string_view FormatName(int mask) {
    if (IsFullScreen(mask)) return mask == AdMask::Interstitial ? "interstitial" : "rewarded";
    return mask == AdMask::Mrec ? "mrec" : "banner";
}

}  // namespace

void LocalAdNetwork::Initialize(std::string_view appKey, int masks, bool consent) {
    hasConsent = consent;
    Json details{{"masks", masks}, {"consent", consent}, {"settings", settings}};
    if (consent) details["identity"] = identity;
    Receive("init", appKey, details);

    for (const int mask : Formats) {
        if ((masks & mask) == mask) Reload(mask);
    }
}

void LocalAdNetwork::UpdateConsent(bool consent) {
    hasConsent = consent;
    Receive("consent", consent ? "given" : "withdrawn");
}

void LocalAdNetwork::SetCustomFilter(std::string_view name, std::string_view value) {
    if (hasConsent) Receive("filter", name, Json(value));
}

bool LocalAdNetwork::Serves(int mask) const {
    return IsWorking() || (CurrentFault() == Fault::Error && IsFullScreen(mask));
}

void LocalAdNetwork::Reload(int mask) {
    Slot& slot = slots[mask];
    slot.loading.Stop();
    slot.loaded = false;
    slot.loading = KeepLoaded(mask);
}

Task<> LocalAdNetwork::KeepLoaded(int mask) {
    for (Slot& slot = slots[mask];;) {
        co_await Latency();
        if (!Serves(mask)) {
            Notify(mask, Notice::FailedToLoad);
            co_await Until([&] { return Serves(mask); });
            continue;
        }
        slot.loaded = true;
        Notify(mask, Notice::Loaded);
        co_await RealSeconds(ShelfLifeSeconds);
        slot.loaded = false;
        Notify(mask, Notice::Expired);
    }
}

bool LocalAdNetwork::CanShow(int mask, std::string_view /*placement*/) const {
    const auto slot = slots.find(mask);
    return slot != slots.end() && slot->second.loaded && Serves(mask) && !(IsFullScreen(mask) && screenTaken);
}

void LocalAdNetwork::Show(int mask, std::string placement) {
    if (IsFullScreen(mask)) {
        ShowFullScreen(mask, std::move(placement));
    } else if (mask == AdMask::BannerBottom) {
        Hide(mask);
        slots[mask].showing = ShowInline(mask, std::move(placement), TestAds::SpawnBanner);
    }
}

void LocalAdNetwork::ShowMrecView(int y, int x, std::string placement) {
    const auto left = x == HorizontalCenter ? std::nullopt : std::optional(x);
    Hide(AdMask::Mrec);
    slots[AdMask::Mrec].showing = ShowInline(AdMask::Mrec, std::move(placement), [=](auto onClick) -> Object& {
        return TestAds::SpawnMrec(y, left, std::move(onClick));
    });
}

void LocalAdNetwork::Hide(int mask) {
    if (IsFullScreen(mask)) return;
    Slot& slot = slots[mask];
    slot.showing.Stop();
    if (slot.view) slot.view->DestroyNow();
}

Task<> LocalAdNetwork::ShowInline(int mask, std::string placement,
                                  std::function<Object&(std::function<void()>)> spawn) {
    co_await Until([&] { return CanShow(mask, placement); });
    slots[mask].view = spawn(ClickHandler(mask));
    co_await NextFrame();
    CountImpression(mask, placement);
}

Task<> LocalAdNetwork::ShowFullScreen(int mask, std::string placement) {
    if (!CanShow(mask, placement) || !IsWorking()) {
        co_await NextFrame();
        co_return Notify(mask, Notice::ShowFailed);
    }

    screenTaken = true;
    const auto playTime = mask == AdMask::RewardedVideo ? std::optional(VideoSeconds) : std::nullopt;
    const Task<bool> show = TestAds::PlayFullScreen(playTime, ClickHandler(mask));
    show.Watch();
    co_await NextFrame();
    CountImpression(mask, placement);

    co_await show.Ended();
    screenTaken = false;
    NotifyClosed(mask, show.Succeeded() && show.Result());
}

std::function<void()> LocalAdNetwork::ClickHandler(int mask) {
    return Guarded([this, mask] {
        Receive("click", FormatName(mask));
        Notify(mask, Notice::Clicked);
    });
}

void LocalAdNetwork::CountImpression(int mask, const std::string& placement) {
    Receive("impression", FormatName(mask), Json{{"placement", placement}});
    Reload(mask);
    Notify(mask, Notice::Shown);
}

void LocalAdNetwork::Notify(int mask, Notice notice) const {
    using enum Notice;
    if (mask == AdMask::Interstitial && interstitialListener) {
        switch (notice) {
            case Loaded: return interstitialListener->onInterstitialLoaded(false);
            case FailedToLoad: return interstitialListener->onInterstitialFailedToLoad();
            case Expired: return interstitialListener->onInterstitialExpired();
            case Shown: return interstitialListener->onInterstitialShown();
            case Clicked: return interstitialListener->onInterstitialClicked();
            case ShowFailed: return interstitialListener->onInterstitialShowFailed();
        }
    } else if (mask == AdMask::RewardedVideo && videoListener) {
        switch (notice) {
            case Loaded: return videoListener->onRewardedVideoLoaded(false);
            case FailedToLoad: return videoListener->onRewardedVideoFailedToLoad();
            case Expired: return videoListener->onRewardedVideoExpired();
            case Shown: return videoListener->onRewardedVideoShown();
            case Clicked: return videoListener->onRewardedVideoClicked();
            case ShowFailed: return videoListener->onRewardedVideoShowFailed();
        }
    } else if (mask == AdMask::BannerBottom && bannerListener) {
        switch (notice) {
            case Loaded: return bannerListener->onBannerLoaded(TestAds::BannerHeight, false);
            case FailedToLoad: return bannerListener->onBannerFailedToLoad();
            case Expired: return bannerListener->onBannerExpired();
            case Shown: return bannerListener->onBannerShown();
            case Clicked: return bannerListener->onBannerClicked();
            case ShowFailed: return;
        }
    } else if (mask == AdMask::Mrec && mrecListener) {
        switch (notice) {
            case Loaded: return mrecListener->onMrecLoaded(false);
            case FailedToLoad: return mrecListener->onMrecFailedToLoad();
            case Expired: return mrecListener->onMrecExpired();
            case Shown: return mrecListener->onMrecShown();
            case Clicked: return mrecListener->onMrecClicked();
            case ShowFailed: return;
        }
    }
}

void LocalAdNetwork::NotifyClosed(int mask, bool watchedToTheEnd) const {
    if (mask == AdMask::Interstitial) {
        if (interstitialListener) interstitialListener->onInterstitialClosed();
    } else if (videoListener) {
        if (watchedToTheEnd) videoListener->onRewardedVideoFinished(1, "reward");
        videoListener->onRewardedVideoClosed(watchedToTheEnd);
    }
}

}  // namespace Backend
