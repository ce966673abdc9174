#include "monetization/ads/ad_controller.h"

#include "analytics/analytics_manager.h"
#include "backend/services.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/states/scene_controller.h"
#include "foundation/utilities/norvik_utilities.h"
#include "monetization/ads/appodeal_mediation.h"
#include "platform/core/json.h"
#include "player/user_data.h"

namespace Norvik::inline Ads {
namespace {

using enum RCNorvikInternal;

/// For a chance table that has neither the player's segment nor "Install".
constexpr NV_AdProbabilities LastResortProbabilities{
    .I3 = 20, .I4 = 20, .N1 = 100, .B1 = 100, .M1 = 100, .M2 = 100, .M3 = 100};

/// A remote list as a map by ad type, in which the first of two entries holds.
template <class Entry, class Value>
std::map<AdType, Value> ReadByAdType(RCNorvikInternal key, Value Entry::* value) {
    std::map<AdType, Value> values;
    for (const Entry& entry : NV_RemoteConfigController::instance().GetRCValueForStruct<std::vector<Entry>>(key)) {
        values.emplace(entry.adType, entry.*value);
    }
    return values;
}

/// Of all the copies' calls, only the first reaches `callback`. What that throws is logged.
std::function<void()> Once(std::function<void()> callback) {
    return [pending = std::make_shared<std::function<void()>>(std::move(callback))] {
        if (const auto call = std::exchange(*pending, nullptr)) Attempt(call);
    };
}

}  // namespace

JSON_RECORD(NV_AdController::AdTypeEnableDelay, adType, condition)
JSON_RECORD(NV_AdController::AdTypeEventImpressionCount, adType, impressionCount)

NV_AdController::NV_AdController() : mediation(std::make_unique<NV_NoMediation>()) {}
NV_AdController::~NV_AdController() = default;

Task<> NV_AdController::InitializeRequirements() {
    LoadHistory();
    StartMediation();
    SetNorvikSegmentFilters();
    SceneController::OnSceneChanged->Add(*this, &NV_AdController::OnSceneChanged);
    OnFetchActivated();
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { OnFetchActivated(); });
    RemoveAdsChange->Add(*this, &NV_AdController::OnRemoveAdsChanged);
    co_return;
}

void NV_AdController::OnApplicationQuit() {
    RemoveAdsChange->Remove(*this);
    SceneController::OnSceneChanged->Remove(*this);
}

void NV_AdController::StartMediation() {
    auto started = std::make_unique<NV_AppodealMediation>(*Backend::Services::instance().ads);
    started->Initialize(AdsEnabled(), smartBanners(), [] { OnShowingAd->Raise(); });

    const auto count = [handle = Guarded(std::bind_front(&NV_AdController::OnMediationReport, this))](auto metric) {
        return [=](AdType adType, const std::optional<std::string>& placement) {
            NorvikUtilities::ExecuteOnMainThread([=] { handle(metric, adType, placement); });
        };
    };
    started->OnAdClicked = count(AdMetricType::clicked);
    started->OnAdReceived = count(AdMetricType::received);
    started->OnAdRequested = count(AdMetricType::requested);
    started->OnAdShown = count(AdMetricType::impression);
    mediation = std::move(started);
}

void NV_AdController::SetNorvikSegmentFilters() {
    const UserStatistics& statistics = UserData::userStats();
    SetCustomFilter("HYQ_Lifecycle_Segment", NameOf(statistics.playerLifecycle()));
    SetCustomFilter("HYQ_Engagement_Segment", NameOf(statistics.playerEngagement()));
    SetCustomFilter("HYQ_Main_Persona", NameOf(statistics.maxPersona()));
}

void NV_AdController::SetCustomFilter(const std::string& name, const std::string& value) {
    LogWarning(Format("HYQ Property Sent to mediation: {0} with parameter: [{1}]", name, value));
    mediation->SetCustomFilter(name, value);
}

void NV_AdController::SetSegmentFilters(const std::map<std::string, std::string>& filters) {
    for (const auto& [name, value] : filters) {
        Log(Format("Setting mediation Segment Filter {0}, value: {1}", name, value));
        mediation->SetCustomFilter(name, value);
    }
}

void NV_AdController::SetGdprConsent(bool consent) {
    mediation->UpdateConsent(consent);
}

void NV_AdController::OnFetchActivated() {
    ReadAdProbabilities();
    AdsEnableDelays = ReadByAdType(RCNV_ADS_ENABLED_AFTER_DAYS, &AdTypeEnableDelay::condition);
    AdEventImpressionCount =
        ReadByAdType(RCNV_ADS_EVENT_IMPRESSION_COUNT, &AdTypeEventImpressionCount::impressionCount);
}

void NV_AdController::ReadAdProbabilities() {
    using Table = decltype(adProbabilitiesDictionary);
    try {
        adProbabilitiesDictionary = NV_RemoteConfigController::instance().GetRCValueForStruct(
            RCNV_ADS_PROBA, FromJson<Table>(ParseJson(TextOf(RCNV_ADS_PROBA))));
    } catch (const std::exception& error) {
        LogError("Trying to deserialize ad probabilities");
        LogException(error);
        adProbabilitiesDictionary.clear();
    }
}

bool NV_AdController::smartBanners() {
    if (!_smartBanners) {
        _smartBanners = NV_RemoteConfigController::instance().GetRCValueForGeneric(
            RCNV_ADS_ENABLE_SMART_BANNERS, ParseBool(TextOf(RCNV_ADS_ENABLE_SMART_BANNERS)).value_or(false));
    }
    return *_smartBanners;
}

NV_AdProbabilities NV_AdController::adProbabilities() const {
    for (const auto segment : {UserData::userStats().playerLifecycle(), HYQ_Lifecycle::Install}) {
        const auto found = adProbabilitiesDictionary.find(NameOf(segment));
        if (found != adProbabilitiesDictionary.end()) return found->second;
    }
    return LastResortProbabilities;
}

bool NV_AdController::IsAdEnableConditionValid(AdType adType) const {
    if (const auto found = AdsEnableDelays.find(adType); found != AdsEnableDelays.end()) return found->second.IsValid();
    LogWarning(Format("{0} enable condition missing (assumed valid)", NameOf(adType)));
    return true;
}

bool NV_AdController::RemoveAdsPurchased() {
    return UserData::preferences().removeAds;
}

void NV_AdController::SetRemoveAdsPurchased(bool value) {
    UserPreferences& preferences = UserData::preferences();
    if (value) {
        preferences.RemoveAdsPurchased();
    } else if (DebugManager::IsDebugActive()) {
        preferences.removeAds = false;
        preferences.Save();
    }
    RemoveAdsChange->Raise(value);
}

Task<> NV_AdController::RequestInterstitial(InterstitialPlacement placement, std::function<void()> onClosed) {
    Task<> request = ShowInterstitial(placement, Once(std::move(onClosed)));
    AttemptTask([request] { return request; });
    return request;
}

Task<> NV_AdController::ShowInterstitial(InterstitialPlacement placement, std::function<void()> onClosed) {
    try {
        if (MayShowInterstitial(placement)) {
            co_await mediation->TryShowInterstitial(NameOf(placement), onClosed);
            OnShowingAdFinished->Raise();
        }
    } catch (...) {
        onClosed();
        throw;
    }
    onClosed();
}

bool NV_AdController::MayShowInterstitial(InterstitialPlacement placement) const {
    if (RemoveAdsPurchased() || !IsAdEnableConditionValid(AdType::Interstitial)) return false;
    if (!NorvikUtilities::CheckProbability(static_cast<float>(adProbabilities().At(placement)))) return false;

    const bool canShow = mediation->CanShow(AdType::Interstitial, NameOf(placement));
    Log(Format("Interstitial Showable : {0}", canShow));
    return canShow;
}

Task<bool> NV_AdController::RequestRewardedVideo(std::string contentType, std::string content, int gemValue,
                                                 std::string placement) {
    if (!mediation->CanShow(AdType::RewardedVideo, placement)) co_return false;

    const bool watched = co_await mediation->ShowRewardedVideo(placement);
    NV_AnalyticsManager::instance().OnRewardedVideoRequested(contentType, content, gemValue);
    OnShowingAdFinished->Raise();
    co_return watched;
}

}  // namespace Norvik::inline Ads
