#pragma once

#include <functional>
#include <optional>
#include <string>

#include "monetization/ads/ad_types.h"
#include "platform/core/task.h"

namespace Norvik::inline Ads {

/// The ad service's only view of an ad-mediation library.
class IMediation {
public:
    /// Called on any thread, with the placement if it is known.
    using AdCallback = std::function<void(AdType, std::optional<std::string> placement)>;

    virtual ~IMediation() = default;

    /// Without `displayAds` there are only rewarded videos. `adScreenDisplay` runs on the main thread whenever a
    /// full-screen ad has appeared.
    virtual void Initialize(bool displayAds, bool smartBanners, std::function<void()> adScreenDisplay) = 0;
    virtual bool CanShow(AdType adType, const std::string& placement) const = 0;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMrec(int yPosition, const std::string& placement) = 0;
    virtual void HideMrec() = 0;
    /// Ends when the ad has closed, and fails if it could not be shown.
    virtual Task<> TryShowInterstitial(std::string placement, std::function<void()> onClosed) = 0;
    /// The same; answers whether it was watched to the end.
    virtual Task<bool> ShowRewardedVideo(std::string placement) = 0;

    virtual void SetCustomFilter(const std::string& attrName, const std::string& objStr) = 0;
    virtual void UpdateConsent(bool consent) = 0;

    AdCallback OnAdRequested;
    AdCallback OnAdReceived;
    AdCallback OnAdShown;
    AdCallback OnAdClicked;
};

/// Shows nothing.
class NV_NoMediation final : public IMediation {
public:
    void Initialize(bool, bool, std::function<void()>) override {}
    bool CanShow(AdType, const std::string&) const override { return false; }

    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowMrec(int, const std::string&) override {}
    void HideMrec() override {}
    Task<> TryShowInterstitial(std::string, std::function<void()>) override { return Completed(); }
    Task<bool> ShowRewardedVideo(std::string) override { co_return false; }

    void SetCustomFilter(const std::string&, const std::string&) override {}
    void UpdateConsent(bool) override {}
};

}  // namespace Norvik::inline Ads
