#include "analytics/conditions/condition_controller.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/rating/rate_controller.h"
#include "foundation/logging/debug.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "session/remote_values.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {

/// Before anything is offered, the pending game is known again, and one that is over but was left unpaid or uncounted
/// is settled.
void NorvikAdapter::OnMainStateFirstTime() {
    if (!std::exchange(firstTimeOnMainState, false)) return;
    RecoverPendingGame();
    CompleteDecidedGame();
    OnVCAmountChangedEvent->RaiseCatching(
        [this](const std::exception& error) { Debug::LogCustomError(error.what(), Debug::LogCategory::GAME, this); },
        GetMainCurrency(), 0);
    TriggerFirestoreUpdate();
}

void NorvikAdapter::OnMainSceneFirstTime() {
    if (!std::exchange(firstTimeOnMainScene, false)) return;
    NV_ConditionController::TriggerConditions(TriggerLocation::INIT);
    try {
        if (userStatistics().IsFirstOpenDaily && !userStatistics().IsFirstOpenEver()) {
            TryShowDailyBonus();
            RateController::instance().TryShowRateApp();
        } else {
            TryToEnablePushNotifications();
        }
    } catch (const std::exception& error) {
        Debug::LogCustomError(error.what(), Debug::LogCategory::GAME, this);
    }
    TryShowCCPANotice();
}

void NorvikAdapter::OnHomeSceneFirstTime() {
    if (std::exchange(firstTimeOnMainScene, false)) TryToEnablePushNotifications();
}

void NorvikAdapter::TryShowDailyBonus() {
    const int bonus = RemoteValue(RCNorvikInternal::RCNV_BONUS_DAILY, 0);
    if (!GemEnabled() || bonus <= 0) return;

    AddGems(bonus, NV_GemReceiveReason::Offered);
    DialogCanvasController::RequestConfirmationPrompt(
        LocalizationKeyGroup(NV_Localization_Key::NV_Generic_DailyBonus_Title),
        LocalizationKeyGroup(NV_Localization_Key::NV_Generic_DailyBonus_Message).With(bonus),
        ConfirmationOption::Collect, "DAILY_REWARD")
        .SetImage(ABAddress("nv_illustrations", "Popup-DailyBonus_Img"), true, true, false)
        .SetCallback(Guarded([this](ConfirmationOption) { OnUserReceivedDailyBonus(); }));
}

void NorvikAdapter::TryToEnablePushNotifications() {
    if (userPreferences().notificationSettings.pushNotificationsConsent.value_or(true)) {
        ToggleNotificationsOptIn(true);
    } else {
        Debug::LogWarning("Notifications disabled by user");
    }
}

void NorvikAdapter::TryShowCCPANotice() {
    if (NV_ConsentController::IsCCPANoticeRequired()) DialogCanvasController::instance().RequestCCPANotice();
}

// The services follow `NV_ConsentController::ConsentChanged` themselves, which leaves the facade nothing to pass on.
void NorvikAdapter::UpdateConsent() {}

}  // namespace Norvik
