#pragma once

#include "backend/services.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/json.h"
#include "support/app_test.h"
#include "support/log_texts.h"

/// The app on its home screen. Unless a test says otherwise, every requested ad is shown and none is replaced.
class AdsFixture : public AppTest {
protected:
    void SetUp() override {
        Launch();
        SetChances({{"Install", Chances(100)}});
        Configure("RCNV_ADS_ENABLED_AFTER_DAYS", "[]");
        ConfigurePromotions(Json::object());
    }

    static void Configure(std::string_view key, std::string_view text) {
        Backend::Services::instance().embedded.SetRemoteConfig(key, text);
    }
    static void SetChances(const Json& table) { Configure("RCNV_ADS_PROBA", ToText(table)); }
    static void ConfigurePromotions(const Json& config) { Configure("RCNV_CROSS_PROMOTION_ADS", ToText(config)); }

    /// For every placement but I1, which would greet each test with an ad.
    static Json Chances(int percent) {
        Json chances;
        for (const char* placement : {"I2", "I3", "I4", "I5", "B1", "M1", "M2", "M3"}) chances[placement] = percent;
        return chances;
    }

    void GoHome() {
        Until("Home");
        Wait(1);
    }

    static Norvik::NV_AdController& Ads() { return Norvik::NV_AdController::instance(); }
    static void SetAdService(Backend::Fault fault) {
        Backend::Services::instance().faults.Set(Backend::Service::Ads, fault);
    }

    void RequestMrec(int y = 600) { Ads().RequestMrec(y, Norvik::MrecPlacement::genericModal, {}); }

    /// The names of the ads, promotions and placeholders that are on screen a second from now.
    std::string Showing() {
        Wait(1);
        std::vector<std::string> names{"TestBanner", "PromoBanner", "LocalBanner",      "TestMrec",
                                       "PromoMrec",  "LocalMrec",   "TestInterstitial", "TestVideo"};
        std::erase_if(names, [](const auto& name) { return Sight::Find(name).empty(); });
        return Join(names, " ");
    }
};
