#include "analytics/events/event_types.h"
#include "foundation/logging/guard.h"
#include "foundation/utilities/norvik_utilities.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/ads/local_banner.h"
#include "monetization/ads/local_mrec.h"
#include "monetization/ads/mediation.h"
#include "monetization/promotion/cross_promotion_banner_controller.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "session/norvik_adapter.h"

namespace Norvik::inline Ads {
namespace {

using enum NV_AdActiveState;

std::string PlacementName(MrecPlacement placement) {
    return IsDefined(placement) ? Concat("M", static_cast<int>(placement) + 1) : "";
}

void ShowBannerPlaceholder() {
    if (const auto banner = NV_AdController::localBanner()) {
        banner->Show();
        banner->SetBannerBackgroundVisible(true);
    }
}

bool IsPromotionShown() {
    const auto promotion = NV_CrossPromotionBannerController::instance();
    return promotion && promotion->displayed();
}

void ShowMrecPlaceholder(int yPosition) {
    if (const auto mrec = NV_AdController::localMrec()) mrec->Show(0, yPosition);
}

}  // namespace

Ref<NV_LocalBanner> NV_AdController::localBanner() {
    return NV_LocalBanner::instance();
}

Ref<NV_LocalMREC> NV_AdController::localMrec() {
    return NV_LocalMREC::instance();
}

bool NV_AdController::MayFillSlot(AdType adType, int chance) const {
    if (RemoveAdsPurchased() || !IsAdEnableConditionValid(adType)) {
        Log("Display Ads is disabled.");
        return false;
    }
    return IsReady() && NorvikUtilities::CheckProbability(static_cast<float>(chance));
}

void NV_AdController::RequestBottomBanner() {
    constexpr std::string_view placement = "B1";
    // Entering the table asks twice in one frame. A promotion that fills the slot already goes on as it is: shown anew,
    // its rotation would skip an entry and report one that was never on screen.
    if (bannerState.activeState == activeLocal && bannerState.placement == placement && IsPromotionShown()) return;
    HideBottomBanner();
    bannerState.activeState = activeLocal;
    bannerState.placement = placement;
    bannerState.received = false;
    bannerState.requester = NorvikAdapter::instance().GetObject();
    Log(Format("Bottom Banner requested on {0}:{1}", bannerState.placement, bannerState.bannerType));

    if (!MayFillSlot(AdType::Banner, adProbabilities().B1)) return ShowBannerPlaceholder();

    HideMrec();
    if (NV_CrossPromotionController::instance().ValidateBannerReplacement()) {
        Log("Banner CP override");
        if (const auto banner = localBanner()) {
            banner->ShowCrossPromotion();
            banner->SetBannerBackgroundVisible(true);
        }
        return;
    }
    ShowBannerPlaceholder();
    ShowBannerAd();
}

void NV_AdController::ShowBannerAd() {
    bannerState.activeState = activeReal;
    bannerState.received = mediation->CanShow(AdType::Banner, bannerState.placement);
    Log(Format("Banner canShow: {0}", bannerState.received));
    mediation->ShowBanner(bannerState.placement);
    Log(Format("Banner Show called. {0}:{1}", bannerState.placement, bannerState.bannerType));
}

void NV_AdController::HideBottomBanner() {
    mediation->HideBanner();
    if (const auto banner = localBanner()) {
        banner->Hide();
        banner->SetBannerBackgroundVisible(false);
    }
    bannerState.activeState = notActive;
}

void NV_AdController::RequestMrec(int yPosition, MrecPlacement placement, Ref<Object> requester) {
    HideMrec();
    mrecState = {{activeLocal, PlacementName(placement), false, std::move(requester)}, yPosition};
    Log(Format("MREC requested at {0} on {1}", yPosition, mrecState.placement));

    if (!MayFillSlot(AdType::Mrec, adProbabilities().At(placement))) return ShowMrecPlaceholder(yPosition);

    HideBottomBanner();
    if (NV_CrossPromotionController::instance().ValidateMrecReplacement()) {
        Log("Mrec CP override");
        if (const auto mrec = localMrec()) mrec->ShowCrossPromotion(0, yPosition);
        return;
    }
    ShowMrecAd();
}

void NV_AdController::ShowMrecAd() {
    mrecState.activeState = activeReal;
    mrecState.received = mediation->CanShow(AdType::Mrec, {});
    if (!mrecState.received) ShowMrecPlaceholder(mrecState.position);
    mediation->ShowMrec(mrecState.position, mrecState.placement);
}

void NV_AdController::HideMrec() {
    mediation->HideMrec();
    if (const auto mrec = localMrec()) mrec->Hide();
    mrecState.activeState = notActive;
}

void NV_AdController::OnSlotAdShown(AdType adType) {
    const bool isBanner = adType == AdType::Banner;
    NV_AdState& slot = isBanner ? static_cast<NV_AdState&>(bannerState) : mrecState;
    // The report comes a frame late, by when the slot may have gone back to its placeholder.
    if (slot.activeState != activeReal || RemoveAdsPurchased()) return;

    if (isBanner && localBanner()) localBanner()->Hide();
    if (!isBanner && localMrec()) localMrec()->Hide();
    if (!std::exchange(slot.received, true)) {
        UpdateMetricsHistory(static_cast<NV_Analytics_Ad_Type>(adType), AdMetricType::received);
    }
}

void NV_AdController::OnSceneChanged(GameScene /*previous*/, GameScene next) {
    Attempt([&] {
        // The ad outlasts the scenes, but not the window that it lies on.
        if (mrecState.activeState != notActive && !mrecState.requester) HideMrec();

        if (next == GameScene::GamePlay) return RequestBottomBanner();
        HideBottomBanner();
        if (next == GameScene::Home && std::exchange(firstTimeInMainMenu, false)) {
            RequestInterstitial(InterstitialPlacement::I1);
        }
    });
}

void NV_AdController::OnRemoveAdsChanged() {
    if (AdsEnabled()) return;
    if (bannerState.activeState == activeReal) {
        mediation->HideBanner();
        ShowBannerPlaceholder();
    }
    if (mrecState.activeState == activeReal) {
        mediation->HideMrec();
        ShowMrecPlaceholder(mrecState.position);
    }
}

}  // namespace Norvik::inline Ads
