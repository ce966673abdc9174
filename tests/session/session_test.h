#pragma once

#include "backend/services.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/json.h"
#include "platform/io/preferences.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "support/app_test.h"
#include "support/log_texts.h"

namespace Norvik {

/// The real app, for tests of the facade and its screens.
class SessionTest : public AppTest {
protected:
    using Statistic = UserGameStatisticType;

    static constexpr int Computer = 0;
    static constexpr int Online = 1;

    /// Holds from the next start.
    void Config(std::string_view key, std::string_view text) {
        Launch();
        Backend::Services::instance().embedded.SetRemoteConfig(key, text);
    }

    /// With no interstitials, so that every request calls back at once.
    void OpenHome() {
        Until("PlayComputer");
        NV_AdController::SetRemoveAdsPurchased(true);
        Wait(1);
    }

    static NorvikAdapter& Facade() { return NorvikAdapter::instance(); }
    static int Gems() { return NorvikAdapter::GetMainCurrency().amount(); }
    static void SetGems(int amount) { NorvikAdapter::GetMainCurrency().ModifyCurrencyAmount(amount - Gems()); }
    static int Count(Statistic type) { return UserData::userStats().GetStatValue(type); }
    static void Update(Statistic type, int value) {
        UserData::userStats().GetUserStatistic(type).UpdateStatistic(value);
    }
    static void MarkPending(int mode, int flag = 1) {
        Preferences::SetInt(NorvikAdapter::GetGameModePendingAlias(mode), flag);
    }
    static bool OnScreen(std::string_view name) { return !Sight::Find(name).empty(); }
};

}  // namespace Norvik
