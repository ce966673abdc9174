#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

UserGameStatisticType StatisticOf(NV_GemReceiveReason reason) {
    using enum UserGameStatisticType;
    switch (reason) {
        case NV_GemReceiveReason::Won: return GemsWon;
        case NV_GemReceiveReason::Offered: return GemsOffered;
        case NV_GemReceiveReason::Purchased: return GemsPurchased;
        case NV_GemReceiveReason::Refund: break;
    }
    return GemsRefund;
}

}  // namespace

bool NorvikAdapter::RequestToSpendGems(const std::string& source, int amount,
                                       const std::function<void(bool)>& callback) {
    const int cost = GemEnabled() ? std::max(amount, 0) : 0;
    const bool paid = cost == 0 || GetMainCurrency().amount() >= cost;
    if (paid) {
        RemoveGems(cost);
    } else {
        DialogCanvasController::RequestGemStorePrompt(MainPlayfabGemStore(), source, cost);
    }
    if (callback) callback(paid);
    return paid;
}

// The wallet's save carries the statistic's total, from which the statistics catch up, after a kill too.

void NorvikAdapter::RemoveGems(int amount) {
    wallet().RemoveFromCurrency(GetMainCurrency().shortCode, amount, true, UserGameStatisticType::GemsSpent);
    userStatistics().CountWalletTotals(wallet());
}

void NorvikAdapter::AddGems(int amount, NV_GemReceiveReason reason) {
    wallet().AddToCurrency(GetMainCurrency().shortCode, amount, true, StatisticOf(reason));
    userStatistics().CountWalletTotals(wallet());
}

void NorvikAdapter::OnVCAmountChanged(const VirtualCurrency& currency, int difference) {
    OnVCAmountChangedEvent->Raise(currency, difference);
}

Task<> NorvikAdapter::RequestToWatchRewardedVideo(std::function<void(bool)> callback, std::string itemId,
                                                  int gemsToAward) {
    bool watched = false;
    try {
        watched = co_await NV_AdController::instance().RequestRewardedVideo("pack", itemId, gemsToAward, "RW1");
        if (watched) AddGems(gemsToAward, NV_GemReceiveReason::Purchased);
    } catch (const std::exception& error) {
        Debug::LogHandledException(error);
        DialogCanvasController::RequestErrorPrompt(
            "Oops, sth went wrong. Try again later or make sure you are connected to internet");
    }
    if (callback) callback(watched);
}

void NorvikAdapter::AchievementCompleted(const NV_Achievement& achievement) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the award may complete further achievements
    const NV_Achievement completed = achievement;
    const int award = completed.amountAwarded();
    const std::string name = completed.localizedCompletedAchievementName();
    if (award > 0) AddGems(award, NV_GemReceiveReason::Won);

    const std::string key = award > 0 ? "NV_Achievement_Completed_Award" : "NV_Achievement_Completed";
    DialogCanvasController::RequestConfirmationPrompt(LocalizationKeyGroup(key + "_Title"),
                                                      LocalizationKeyGroup(key + "_Message").With(name, award),
                                                      ConfirmationOption::Continue, "ACHIEVEMENT_COMPLETE")
        .SetImage(completed.iconAB, false, false, false);
}

}  // namespace Norvik
